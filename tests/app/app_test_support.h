#pragma once

// Doubles for the window tests: platform dialogs answered from a script, a family tree that
// records what the window asks of it, and a settings file in a temporary folder.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/platform_dialogs.h"
#include "gedcom/family_tree_interface.h"
#include "settings/settings_store.h"

class QWidget;

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tavorin {

class ScriptedDialogs final : public IPlatformDialogs {
  public:
    struct Message {
        QString caption;
        QString text;
    };

    // Answers of the file chooser, one list per call; an empty list, or none left, cancels.
    std::deque<QStringList> fileAnswers;
    // Answers of the folder chooser; an empty text, or none left, cancels.
    std::deque<QString> folderAnswers;
    // Answers of the file-save dialog; an empty text, or none left, cancels.
    std::deque<QString> saveAnswers;
    // Called while a message box would be open, e.g. to look at the window behind it.
    std::function<void(const Message&)> onMessage;
    bool browserStarts = true;

    std::vector<QString> initialFolders;
    std::vector<QString> folderTitles;
    std::vector<Message> messages;
    std::vector<QString> browserPages;

    QStringList ChooseImportFiles(QWidget* parent, const QString& initialFolder) override;
    QString ChooseFolder(QWidget* parent, const QString& title) override;
    QString ChooseSaveFile(QWidget* parent, const QString& title,
                           const QString& suggested) override;
    void ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                     MessageIcon icon) override;
    bool OpenInBrowser(const QString& path) override;
};

// What the fake tree saw, shared by every tree one window makes.
struct FakeTreeLog {
    struct File {
        std::uint64_t individuals = 0;
        std::uint64_t families = 0;
        std::string error;  // non-empty: the import fails with this text
    };
    // By path; paths not listed import one individual and no family.
    std::map<std::string, File> files;
    std::function<void()> duringImport;
    std::function<void()> duringExport;
    // Thrown by Export after it has reported progress.
    std::function<void()> exportThrows;
    // Returned by Export.
    std::vector<std::string> exportWarnings;
    SiteChanges exportChanges{12, 30, 2};

    std::vector<std::string> importedPaths;
    std::vector<std::uint64_t> sortedStarts;
    std::vector<ExportOptions> exports;
    int treesMade = 0;
    int treesDestroyed = 0;
};

class FakeTree final : public IFamilyTree {
  public:
    explicit FakeTree(FakeTreeLog& log) : log_(log) { ++log_.treesMade; }
    ~FakeTree() override { ++log_.treesDestroyed; }

    bool Import(std::string_view path, IWindowManager& windowManager,
                std::uint64_t sortedCountStart, IStringSetter& errorSink) override;
    std::uint64_t GetIndividualCount() const override { return individuals_; }
    std::uint64_t GetFamilyCount() const override { return families_; }
    ExportResult Export(const ExportOptions& options, IWindowManager& windowManager) override;

  private:
    FakeTreeLog& log_;
    std::uint64_t individuals_ = 0;
    std::uint64_t families_ = 0;
};

// A settings store whose file lives in a fresh temporary folder; the default export folder is
// under that folder as well.
class TestSettings {
  public:
    TestSettings();

    SettingsStore& Store() { return *store_; }
    QString Folder() const { return dir_.path(); }
    // A key of the file as it is now; "<absent>" when missing.
    std::string Read(std::string_view section, std::string_view key) const;
    // Writes a key before the window starts.
    void Write(std::string_view section, std::string_view key, std::string_view value);

  private:
    QTemporaryDir dir_;
    std::unique_ptr<SettingsStore> store_;
};

}  // namespace tavorin
