#include "cli/cli_run.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "cli/settings_list.h"
#include "gedcom/family_tree.h"
#include "gedcom/living_report.h"
#include "gedcom/living_status.h"
#include "html/export_driver.h"
#include "html/site_privacy.h"
#include "services/string_setter.h"
#include "settings/export_result.h"
#include "settings/ini_file.h"
#include "settings/window_settings.h"

namespace tavorin {

namespace {

namespace fs = std::filesystem;

// The settings file with every --set applied, or the exit status of a usage error.
std::optional<int> ReadSettings(const CliArguments& arguments, CliContext& context, IniFile& file) {
    bool explicitFile = arguments.configFile.has_value();
    fs::path path =
        explicitFile ? fs::path(*arguments.configFile) : SettingsFilePath(context.environment);
    IniReadResult read = ReadIniFile(path, file);
    // The user's own file may be missing (then every setting has its default); a file named
    // on the command line must be there, and no unreadable file is passed over silently.
    if (read.status == IniReadStatus::Failed ||
        (read.status == IniReadStatus::Missing && explicitFile)) {
        return ReportUsageError(context.err, read.message);
    }
    for (const SettingOverride& setting : arguments.overrides) {
        std::string error;
        if (!ApplySettingOverride(file, setting.key + "=" + setting.value, error)) {
            return ReportUsageError(context.err, "--set: " + error);
        }
    }
    return std::nullopt;
}

// Where the export puts the surname list: the folder as the export treats it (an empty folder
// is the current one), made absolute so that it can be opened from anywhere.
std::string SurnameListPath(const std::string& folder) {
    std::error_code ignored;
    fs::path absolute = fs::absolute(fs::path(folder), ignored);
    return (absolute / "surnames.htm").lexically_normal().string();
}

// Owns the tree of a run and, at its end, hands it to the context's keeper if there is one.
class TreeOwner {
  public:
    explicit TreeOwner(std::unique_ptr<FamilyTree>* keeper)
        : tree_(std::make_unique<FamilyTree>(WriteSite)), keeper_(keeper) {}
    ~TreeOwner() {
        if (keeper_ != nullptr) {
            *keeper_ = std::move(tree_);
        }
    }
    TreeOwner(const TreeOwner&) = delete;
    TreeOwner& operator=(const TreeOwner&) = delete;
    FamilyTree& Tree() { return *tree_; }

  private:
    std::unique_ptr<FamilyTree> tree_;
    std::unique_ptr<FamilyTree>* keeper_;
};

void PrintCounts(std::ostream& out, const FamilyTree& tree) {
    out << "Individuals: " << tree.GetIndividualCount() << '\n'
        << "Families: " << tree.GetFamilyCount() << '\n';
}

// The living report of `tree` under the rule of `options`, in the file at `path`.
int WriteLivingReportFile(const std::string& path, const FamilyTree& tree,
                          const ExportOptions& options, CliContext& context) {
    const LivingStatus status(tree, LivingRuleOf(options));
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    if (file.is_open()) {
        WriteLivingReport(tree, status, file);
        file.close();
    }
    // Both a file that cannot be opened and one whose writing failed leave the stream failed.
    if (file.fail()) {
        context.err << "Living report failed: can not write file: " << path << '\n';
        return 3;
    }
    PrintCounts(context.out, tree);
    context.out << "Living people: " << status.LivingCount() << '\n'
                << "Living report: " << path << '\n';
    return 0;
}

}  // namespace

int RunCli(const CliArguments& arguments, CliContext& context) {
    IniFile settingsFile;
    if (auto exit = ReadSettings(arguments, context, settingsFile)) return *exit;
    if (arguments.listSettings) {
        PrintSettingsList(context.out, settingsFile);
        return 0;
    }
    WindowSettings settings = LoadSettings(settingsFile, context.environment);
    if (arguments.outputFolder) settings.Export.Folder = *arguments.outputFolder;

    TreeOwner owner(context.keepTree);
    FamilyTree& tree = owner.Tree();
    for (const std::string& path : arguments.gedcomFiles) {
        context.progress.BeginImport(path);
        std::string message;
        TemplateStringSetter errorSink(message);
        // The sorted counter continues from what it showed after the previous file.
        bool imported =
            tree.Import(path, context.windowManager, tree.GetIndividualCount(), errorSink);
        context.progress.EndImport(imported);
        if (!imported) {
            context.err << "Import failed: " << message << '\n';
            return 1;
        }
    }

    if (arguments.noExport) {
        PrintCounts(context.out, tree);
        return 0;
    }
    if (arguments.livingReport) {
        return WriteLivingReportFile(*arguments.livingReport, tree, settings.Export, context);
    }

    // A site of nobody would be a surname list whose links lead nowhere, and writing it
    // would overwrite an older site in the folder; the window never exports such a tree either.
    if (tree.GetIndividualCount() == 0) {
        context.err << "Export failed: the tree holds no individuals\n";
        return 3;
    }

    ExportResult result;
    try {
        result = tree.Export(settings.Export, context.windowManager);
    } catch (const std::exception& failure) {
        context.progress.EndExport(false);
        context.err << "Export failed: " << failure.what() << '\n';
        return 3;
    } catch (...) {
        context.progress.EndExport(false);
        context.err << "Export failed: Unknown Exception\n";
        return 3;
    }
    context.progress.EndExport(true);
    // The site was written, but not everything that was asked for.
    for (const std::string& warning : result.warnings)
        context.err << "Warning: " << warning << '\n';

    std::string site = SurnameListPath(settings.Export.Folder);
    PrintCounts(context.out, tree);
    if (settings.Export.LivingPeople > 0) {
        context.out << "Living people: " << result.livingCount
                    << (settings.Export.LivingPeople == 1 ? " (names only)\n" : " (hidden)\n");
    }
    context.out << DescribeSiteChanges(result.changes) << '\n';
    context.out << "Site: " << site << '\n';
    if (arguments.openInBrowser) {
        std::string problem = context.openInBrowser(site);
        // The site was written all the same, so the run still succeeds.
        if (!problem.empty())
            context.err << "Warning: could not open the browser: " << problem << '\n';
    }
    return 0;
}

}  // namespace tavorin
