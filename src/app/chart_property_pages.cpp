/*
 * Builds the ancestor and descendent chart pages from one base. A layout record supplies the
 * texts, ids and tips. The base lays out three exclusive radio buttons and two number fields. Each
 * subclass fills those controls from its own fields and reads them back with its own ranges.
 * chartChoice is shared between the radios and the subclasses: FillChoiceAndFields writes it to
 * the radios, and ReadChoice reads it back.
 */
#include "app/chart_property_pages.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavorin {
namespace {

const QString kIndentTip = QStringLiteral("Set the amount of indentation per generation.");

ChartPageLayout AncestorLayout() {
    // The three texts and the three tips are in choice order: omit, main page, separate page, the
    // same as chartChoice 0, 1 and 2.
    return {QStringLiteral("Ancestors"),
            QStringLiteral("Ancestor Chart"),
            {1023, 1024, 1025},
            {QStringLiteral("&Omit Ancestor Chart"), QStringLiteral("Include on &main page"),
             QStringLiteral("Include on &separate page")},
            {QStringLiteral("Don't produce ancestor charts."),
             QStringLiteral("Produce ancestor chart on individuals page."),
             QStringLiteral("Produce ancestor chart on separate page.")},
            1026,
            QStringLiteral("Set the number of ancestor generations to show."),
            1044};
}

ChartPageLayout DescendentLayout() {
    return {QStringLiteral("Descendents"),
            QStringLiteral("Descendent Chart"),
            {1019, 1020, 1021},
            {QStringLiteral("&Omit Descendent Chart"), QStringLiteral("Include on &main page"),
             QStringLiteral("Include on &separate page")},
            {QStringLiteral("Don't produce descendent charts."),
             QStringLiteral("Produce descendent chart on individuals page."),
             QStringLiteral("Produce descendent chart on separate page.")},
            1022,
            QStringLiteral("Set the number of descendent generations to show."),
            1023};
}

}  // namespace

ChartPropertyPage::ChartPropertyPage(const ChartPageLayout& layout, IPlatformDialogs& dialogs,
                                     bool toolTips)
    : PropertyPage(layout.caption, dialogs, toolTips), layout_(layout) {
    QGroupBox* group = MakeGroup(layout.groupTitle);
    auto* column = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        choices_[i] = new QRadioButton(layout.choiceTexts[i], group);
        choices_[i]->setObjectName(ControlName(layout.choiceIds[i]));
        // Putting each button in one group, with its index as its id, keeps the three exclusive.
        buttons->addButton(choices_[i], i);
        column->addWidget(choices_[i]);
        MarkModifiedOnClick(choices_[i]);
        // Omitting the chart makes its numbers meaningless; either place needs them.
        connect(choices_[i], &QRadioButton::clicked, this, [this, i] {
            // The number fields are created after these connections, but they are only looked up
            // when a button is clicked.
            generations_->setEnabled(i != 0);
            indent_->setEnabled(i != 0);
        });
    }
    auto* numbers = new QFormLayout();
    generations_ = MakeNumberEdit(layout.generationsId);
    indent_ = MakeNumberEdit(layout.indentId);
    numbers->addRow(QStringLiteral("Number of generations"), generations_);
    numbers->addRow(QStringLiteral("Indent per generation"), indent_);
    column->addLayout(numbers);
    column->addStretch();
    MarkModifiedOnEdit(generations_);
}

void ChartPropertyPage::FillChoiceAndFields(long long generations, long long indent) {
    generations_->setText(QString::number(generations));
    // A chartChoice outside 0..2 leaves the radio buttons as they are.
    if (chartChoice >= 0 && chartChoice <= 2) {
        choices_[chartChoice]->setChecked(true);
    }
    indent_->setText(QString::number(indent));
}

void ChartPropertyPage::ReadChoice() {
    // If no button is checked, chartChoice keeps its previous value.
    for (int i = 0; i < 3; ++i) {
        if (choices_[i]->isChecked()) {
            chartChoice = i;
        }
    }
}

void ChartPropertyPage::ApplyInitialEnabling() {
    // Only the generations field follows the choice at first; the indent field starts enabled.
    generations_->setEnabled(chartChoice != 0);
}

void ChartPropertyPage::AddToolTips() {
    // Tooltips are registered in the order generations, the three choices, indent; the indent tip
    // is shared by both pages.
    ToolTips().AddWindowTool(generations_, layout_.generationsTip);
    for (int i = 0; i < 3; ++i) {
        ToolTips().AddWindowTool(choices_[i], layout_.choiceTips[i]);
    }
    ToolTips().AddWindowTool(indent_, kIndentTip);
}

AncestorPropertyPage::AncestorPropertyPage(IPlatformDialogs& dialogs, bool toolTips)
    : ChartPropertyPage(AncestorLayout(), dialogs, toolTips) {}

void AncestorPropertyPage::FillControls() {
    FillChoiceAndFields(numAncestorGenerations, ancestorIndent);
}

bool AncestorPropertyPage::ReadValues() {
    // A bad generations value returns before the choice is read, so chartChoice stays unchanged.
    if (!ReadUnsigned(generations_, numAncestorGenerations, 2, 60)) {
        return false;
    }
    ReadChoice();
    return ReadSigned(indent_, ancestorIndent, 2, 100);
}

DescendentPropertyPage::DescendentPropertyPage(IPlatformDialogs& dialogs, bool toolTips)
    : ChartPropertyPage(DescendentLayout(), dialogs, toolTips) {}

void DescendentPropertyPage::FillControls() {
    FillChoiceAndFields(numDescendentGenerations, descendentIndent);
}

bool DescendentPropertyPage::ReadValues() {
    // Here the choice is read first, so it is kept even when a number fails. The indent is only
    // read once generations has passed.
    ReadChoice();
    return ReadUnsigned(generations_, numDescendentGenerations, 2, 60) &&
           ReadUnsigned(indent_, descendentIndent, 4, 100);
}

}  // namespace tavorin
