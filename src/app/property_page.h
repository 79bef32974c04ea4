#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string_view>

#include "app/my_tool_tip_ctrl.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace tavorin {

class IPlatformDialogs;

// One page of the options sheet. A page holds its values in public members, which the main
// window fills before the sheet is shown and reads back afterwards. Its controls receive the
// values when the page is first shown (`Initialise`), and give them back, validated, when the
// user leaves the page, presses OK or "Apply" (`ReadControls`). A page never shown hands back
// the values it was filled with. Controls are named after their numeric control ids.
class PropertyPage : public QWidget {
    Q_OBJECT
  public:
    PropertyPage(const QString& caption, IPlatformDialogs& dialogs, bool toolTips);

    const QString& Caption() const { return caption_; }

    // Fills the controls from the values, applies the page's enabling rules and adds its
    // tooltips. Only the first call does anything.
    void Initialise();
    bool IsInitialised() const { return initialised_; }

    // Reads the controls into the values in the page's order, validating numbers. On the
    // first value that fails, its message is shown, the focus goes to its field and false is
    // returned: the values read before it are taken, it and the later ones keep what they
    // had. True without reading for a page that was never initialised.
    bool ReadControls();

    // Whether the page has changes that "Apply" has not taken yet.
    bool IsModified() const { return modified_; }
    void SetModified(bool modified);

    CMyToolTipCtrl& ToolTips() { return toolTips_; }

  signals:
    // The page became modified; the sheet enables "Apply".
    void modifiedChanged(bool modified);

  protected:
    virtual void FillControls() = 0;
    virtual bool ReadValues() = 0;
    virtual void AddToolTips() = 0;
    // The enabling rules applied at initialisation; most pages have some.
    virtual void ApplyInitialEnabling() {}

    // Reads an unsigned number into `value` when it lies in [low, high].
    bool ReadUnsigned(QLineEdit* edit, unsigned& value, unsigned low, unsigned high);
    // Reads a signed number into `value` when it lies in [low, high].
    bool ReadSigned(QLineEdit* edit, int& value, int low, int high);

    // Helpers that build controls named by their ids.
    QGroupBox* MakeGroup(const QString& title);
    QLineEdit* MakeEdit(int id);
    // A short edit for a number.
    QLineEdit* MakeNumberEdit(int id);
    QCheckBox* MakeCheckBox(int id, const QString& text);
    // The control with `id` on this page.
    QWidget* Control(int id) const;
    // Marks the page modified whenever the user edits or clicks `control`.
    void MarkModifiedOnEdit(QLineEdit* edit);
    void MarkModifiedOnClick(QAbstractButton* button);

    IPlatformDialogs& dialogs_;

  private:
    // True when `number` is present and within [low, high]; otherwise shows the matching
    // message and puts the focus on `edit`.
    bool CheckNumber(QLineEdit* edit, std::optional<long long> number,
                     std::string_view noNumberMessage, long long low, long long high);
    void Reject(QLineEdit* edit, const QString& message);

    QString caption_;
    CMyToolTipCtrl toolTips_;
    bool toolTipsOn_;
    bool initialised_ = false;
    bool modified_ = false;
};

// The object name of the control with `id`.
QString ControlName(int id);

}  // namespace tavorin
