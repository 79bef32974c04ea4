/*
 * Implements the test doubles. ScriptedDialogs hands out scripted answers in call order and
 * records what it was asked. FakeTree turns the per-path entries of a shared FakeTreeLog into the
 * counts, progress and errors a real tree would report. TestSettings builds a SettingsStore over a
 * fixed environment that points every folder into a fresh temporary directory.
 */
#include "app_test_support.h"

namespace tavorin {

QStringList ScriptedDialogs::ChooseImportFiles(QWidget*, const QString& initialFolder) {
    // The folder is recorded even when the call cancels, so tests can count how often the dialog
    // opened.
    initialFolders.push_back(initialFolder);
    if (fileAnswers.empty()) {
        return {};
    }
    // Answers are used up front first, one list for each call.
    QStringList answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

QString ScriptedDialogs::ChooseFolder(QWidget*, const QString& title) {
    folderTitles.push_back(title);
    if (folderAnswers.empty()) {
        return {};
    }
    QString answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

// Unlike the other choosers, this one records nothing about the call.
QString ScriptedDialogs::ChooseSaveFile(QWidget*, const QString&, const QString&) {
    if (saveAnswers.empty()) {
        return {};
    }
    QString answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::ShowMessage(QWidget*, const QString& caption, const QString& text,
                                  MessageIcon) {
    // The message is recorded before the callback runs, so the callback already finds it in
    // `messages`.
    messages.push_back({caption, text});
    if (onMessage) {
        onMessage(messages.back());
    }
}

bool ScriptedDialogs::OpenInBrowser(const QString& path) {
    browserPages.push_back(path);
    // The page is recorded whether or not the browser starts.
    return browserStarts;
}

bool FakeTree::Import(std::string_view path, IWindowManager& windowManager,
                      std::uint64_t sortedCountStart, IStringSetter& errorSink) {
    log_.importedPaths.emplace_back(path);
    log_.sortedStarts.push_back(sortedCountStart);
    // A path with no entry imports one individual and no family, without error.
    FakeTreeLog::File file{1, 0, {}};
    if (const auto found = log_.files.find(std::string(path)); found != log_.files.end()) {
        file = found->second;
    }
    // The hook runs before the counts change, so it sees the window while the import is still in
    // hand.
    if (log_.duringImport) {
        log_.duringImport();
    }
    // The counts grow even for a failing file, and the window is told them before the error is
    // reported.
    individuals_ += file.individuals;
    families_ += file.families;
    windowManager.SetIndividualCount(individuals_);
    windowManager.SetFamilyCount(families_);
    if (!file.error.empty()) {
        errorSink.SetString(file.error.c_str());
        return false;
    }
    // Only a successful import sets the sorted count, to the start plus this file's individuals: a
    // start of 3 and 4 individuals give 7.
    windowManager.SetSortedCount(sortedCountStart + file.individuals);
    return true;
}

ExportResult FakeTree::Export(const ExportOptions& options, IWindowManager& windowManager) {
    log_.exports.push_back(options);
    windowManager.SetStatusText("Exporting Surnames");
    windowManager.SetProgress(50);
    if (log_.duringExport) {
        log_.duringExport();
    }
    // A throwing hook leaves the export after progress 50, so the final progress report and the
    // result are skipped.
    if (log_.exportThrows) {
        log_.exportThrows();
    }
    windowManager.SetProgress(100);
    ExportResult result;
    // The default changes in the log (12, 30, 2) give the counts in the tests' completion message.
    result.warnings = log_.exportWarnings;
    result.changes = log_.exportChanges;
    return result;
}

TestSettings::TestSettings() {
    const std::string folder = dir_.path().toStdString();
    SettingsStoreOptions options;
    // The folder is captured by value, so the lookup stays valid after the constructor returns.
    options.environment = [folder](std::string_view name) -> std::string {
        if (name == "LOCALAPPDATA") {
            // The settings file goes to <temp>/appdata/Tavorin/Tavorin.ini.
            return folder + "/appdata";
        }
        if (name == "USERPROFILE" || name == "HOME") {
            // The default export folder becomes <temp>/home/Documents/Tavorin/html.
            return folder + "/home";
        }
        return {};
    };
    // No file is created at the older location, so the migration at construction finds nothing to
    // copy.
    options.olderLocation = folder + "/older/Tavorin.ini";
    store_ = std::make_unique<SettingsStore>(std::move(options));
}

std::string TestSettings::Read(std::string_view section, std::string_view key) const {
    // "<absent>" marks a missing key, so it can be told apart from a stored empty value.
    return store_->ReadSetting(section, key, "<absent>", 2000);
}

void TestSettings::Write(std::string_view section, std::string_view key, std::string_view value) {
    store_->WriteSetting(section, key, value);
}

}  // namespace tavorin
