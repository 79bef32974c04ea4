#pragma once

#include <QString>

#include "app/property_page.h"

class QLineEdit;
class QRadioButton;

namespace tavorin {

// What differs between the ancestor and the descendent chart page: ids, texts and tooltips.
struct ChartPageLayout {
    QString caption;
    QString groupTitle;
    int choiceIds[3];
    QString choiceTexts[3];
    QString choiceTips[3];
    int generationsId;
    QString generationsTip;
    int indentId;
};

// A chart page: a three-way choice where the chart goes (0 omit, 1 on the individual's page,
// 2 on a separate page), the number of generations and the indent per generation. Choosing
// "omit" disables both number fields; choosing either place enables them.
class ChartPropertyPage : public PropertyPage {
    Q_OBJECT
  public:
    int chartChoice = 1;

  protected:
    ChartPropertyPage(const ChartPageLayout& layout, IPlatformDialogs& dialogs, bool toolTips);

    void FillChoiceAndFields(long long generations, long long indent);
    void ReadChoice();

    QLineEdit* generations_;
    QLineEdit* indent_;

  private:
    void AddToolTips() override;
    void ApplyInitialEnabling() override;

    ChartPageLayout layout_;
    QRadioButton* choices_[3];
};

// "Ancestors". Values are read in the order generations, choice, indent.
class AncestorPropertyPage final : public ChartPropertyPage {
    Q_OBJECT
  public:
    AncestorPropertyPage(IPlatformDialogs& dialogs, bool toolTips);

    unsigned numAncestorGenerations = 4;  // 2..60
    int ancestorIndent = 8;               // 2..100, a signed field

  private:
    void FillControls() override;
    bool ReadValues() override;
};

// "Descendents". Values are read in the order choice, generations, indent; the indent starts
// at 4, where the ancestors' starts at 2.
class DescendentPropertyPage final : public ChartPropertyPage {
    Q_OBJECT
  public:
    DescendentPropertyPage(IPlatformDialogs& dialogs, bool toolTips);

    unsigned numDescendentGenerations = 3;  // 2..60
    unsigned descendentIndent = 6;          // 4..100

  private:
    void FillControls() override;
    bool ReadValues() override;
};

}  // namespace tavorin
