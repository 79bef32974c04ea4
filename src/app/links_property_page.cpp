/*
 * Builds the Links page: edits for the e-mail address, home page and style sheet, and a check box
 * that enables or disables the style sheet edit. Text moves between the std::string fields and the
 * edits as UTF-8 in FillControls and ReadValues. ReadValues accepts any text.
 */
#include "app/links_property_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace tavorin {

LinksPropertyPage::LinksPropertyPage(IPlatformDialogs& dialogs, bool toolTips)
    : PropertyPage(QStringLiteral("Links"), dialogs, toolTips) {
    QGroupBox* group = MakeGroup(QStringLiteral("Links"));
    auto* form = new QFormLayout(group);
    eMail_ = MakeEdit(1007);
    homePage_ = MakeEdit(1008);
    useStyleSheet_ = MakeCheckBox(1033, QStringLiteral("Use &StyleSheet"));
    styleSheet_ = MakeEdit(1032);
    form->addRow(QStringLiteral("Email Address"), eMail_);
    form->addRow(QStringLiteral("Home Page"), homePage_);
    form->addRow(useStyleSheet_);
    form->addRow(QStringLiteral("Style"), styleSheet_);
    MarkModifiedOnEdit(eMail_);
    MarkModifiedOnEdit(homePage_);
    MarkModifiedOnEdit(styleSheet_);
    MarkModifiedOnClick(useStyleSheet_);
    // Flips includeStyleSheetRef at once, before ReadValues runs, because ApplyInitialEnabling
    // reads the field rather than the box. The field and the box stay in step only while the box
    // starts from the field's value.
    connect(useStyleSheet_, &QCheckBox::clicked, this, [this] {
        includeStyleSheetRef = !includeStyleSheetRef;
        ApplyInitialEnabling();
    });
}

void LinksPropertyPage::FillControls() {
    eMail_->setText(QString::fromStdString(eMailAddress));
    homePage_->setText(QString::fromStdString(homePage));
    // Sets the box from the same field the click handler toggles, so the two start in step.
    useStyleSheet_->setChecked(includeStyleSheetRef);
    styleSheet_->setText(QString::fromStdString(styleSheetName));
}

bool LinksPropertyPage::ReadValues() {
    eMailAddress = eMail_->text().toStdString();
    homePage = homePage_->text().toStdString();
    // Reading the box again replaces the toggled copy with the box's actual state.
    includeStyleSheetRef = useStyleSheet_->isChecked();
    styleSheetName = styleSheet_->text().toStdString();
    return true;
}

void LinksPropertyPage::ApplyInitialEnabling() {
    // Depends only on the field, so it must run after the field holds the current state.
    styleSheet_->setEnabled(includeStyleSheetRef);
}

void LinksPropertyPage::AddToolTips() {
    ToolTips().AddWindowTool(homePage_, QStringLiteral("Enter the location of your home page."));
    ToolTips().AddWindowTool(eMail_,
                             QStringLiteral("Enter an email address to be used to contact you in "
                                            "matters relating to your family tree."));
    ToolTips().AddWindowTool(
        styleSheet_, QStringLiteral("Enter the location of the style sheet that you wish to use."));
    ToolTips().AddWindowTool(useStyleSheet_, QStringLiteral("Use a style sheet."));
}

}  // namespace tavorin
