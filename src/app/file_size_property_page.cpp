/*
 * Builds the File Size page: three numeric edits and one check box in a form, each marking the
 * page modified when the user changes it. FillControls writes the four public values into the
 * controls. ReadValues reads them back and rejects the page when a count falls outside its range.
 */
#include "app/file_size_property_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace tavorin {

FileSizePropertyPage::FileSizePropertyPage(IPlatformDialogs& dialogs, bool toolTips)
    : PropertyPage(QStringLiteral("File Size"), dialogs, toolTips) {
    QGroupBox* group = MakeGroup(QStringLiteral("Output File Size Control"));
    auto* form = new QFormLayout(group);
    individualsPerFile_ = MakeNumberEdit(1012);
    indexBlockSize_ = MakeNumberEdit(1014);
    indexBlocksPerFile_ = MakeNumberEdit(1027);
    includePlaces_ = MakeCheckBox(1050, QStringLiteral("Index Includes Places"));
    form->addRow(QStringLiteral("Individuals per File"), individualsPerFile_);
    form->addRow(QStringLiteral("Index Block Size"), indexBlockSize_);
    form->addRow(QStringLiteral("Index Blocks per File"), indexBlocksPerFile_);
    form->addRow(includePlaces_);
    MarkModifiedOnEdit(individualsPerFile_);
    MarkModifiedOnEdit(indexBlockSize_);
    MarkModifiedOnEdit(indexBlocksPerFile_);
    MarkModifiedOnClick(includePlaces_);
}

void FileSizePropertyPage::FillControls() {
    // Stored values are shown as they are, even outside their ranges; only ReadValues checks them.
    individualsPerFile_->setText(QString::number(individualsPerFile));
    indexBlockSize_->setText(QString::number(indexBlockSize));
    indexBlocksPerFile_->setText(QString::number(indexBlocksPerFile));
    includePlaces_->setChecked(includePlaceOfBirthInIndex);
}

bool FileSizePropertyPage::ReadValues() {
    // The || chain stops at the first field that ReadUnsigned rejects, so later fields are not
    // read and includePlaceOfBirthInIndex keeps its old value. For example, an index block size of
    // 4 fails the 5..1000000 check and leaves indexBlocksPerFile and the check box unread.
    if (!ReadUnsigned(individualsPerFile_, individualsPerFile, 1, 1000) ||
        !ReadUnsigned(indexBlockSize_, indexBlockSize, 5, 1000000) ||
        !ReadUnsigned(indexBlocksPerFile_, indexBlocksPerFile, 1, 100)) {
        return false;
    }
    // Reached only after all three counts have passed their checks.
    includePlaceOfBirthInIndex = includePlaces_->isChecked();
    return true;
}

void FileSizePropertyPage::AddToolTips() {
    ToolTips().AddWindowTool(individualsPerFile_,
                             QStringLiteral("Enter the number of individuals for whom data is "
                                            "stored in a single file."));
    ToolTips().AddWindowTool(indexBlocksPerFile_,
                             QStringLiteral("Enter the number of index blocks in an index file."));
    ToolTips().AddWindowTool(indexBlockSize_,
                             QStringLiteral("Enter the number of people in an index block."));
    ToolTips().AddWindowTool(
        includePlaces_,
        QStringLiteral("When checked, birth and death places are included on index pages."));
}

}  // namespace tavorin
