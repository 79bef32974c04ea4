#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace tavorin {

// The tooltips of one dialog, switched on or off as a whole. Each registered control shows its
// text as its tooltip while the control is active, and none while it is off. Tips longer than
// the maximum width are wrapped at word boundaries when shown.
class CMyToolTipCtrl final : public QObject {
    Q_OBJECT
  public:
    explicit CMyToolTipCtrl(QObject* parent = nullptr);

    // The widest a shown tip may be, in pixels; 150 for every dialog of the program.
    void SetMaxTipWidth(int pixels) { maxTipWidth_ = pixels; }
    int MaxTipWidth() const { return maxTipWidth_; }

    // Registers `control` with its tip `text`. The control is watched, not owned.
    void AddWindowTool(QWidget* control, const QString& text);

    // Switches every registered tip on or off.
    void Activate(bool on);
    bool IsActive() const { return active_; }

    // `text` broken into lines no wider than `maxWidth` pixels in `control`'s font; a single
    // word wider than that stays whole on its line.
    static QString WrapText(const QString& text, const QWidget& control, int maxWidth);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Tool {
        QPointer<QWidget> control;
        QString text;
    };

    std::vector<Tool> tools_;
    int maxTipWidth_ = 150;
    bool active_ = true;
};

}  // namespace tavorin
