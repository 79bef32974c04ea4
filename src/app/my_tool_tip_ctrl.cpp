/*
 * Keeps a list of controls with their tip texts and shows those tips through its own event filter,
 * wrapped to maxTipWidth_ pixels. Activate sets or clears each control's own tooltip. The filter
 * takes over ToolTip events for registered controls and shows the wrapped text instead of the
 * plain one.
 */
#include "app/my_tool_tip_ctrl.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

namespace tavorin {

CMyToolTipCtrl::CMyToolTipCtrl(QObject* parent) : QObject(parent) {}

void CMyToolTipCtrl::AddWindowTool(QWidget* control, const QString& text) {
    tools_.push_back({control, text});
    control->setToolTip(active_ ? text : QString());
    control->installEventFilter(this);
}

void CMyToolTipCtrl::Activate(bool on) {
    active_ = on;
    for (const Tool& tool : tools_) {
        // QPointer becomes null when its control is destroyed, so deleted controls are skipped.
        if (tool.control) {
            tool.control->setToolTip(on ? tool.text : QString());
        }
    }
    if (!on) {
        QToolTip::hideText();
    }
}

QString CMyToolTipCtrl::WrapText(const QString& text, const QWidget& control, int maxWidth) {
    const QFontMetrics metrics(control.font());
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString wrapped;
    QString line;
    for (const QString& word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The first word on a line is always kept, even when it is too wide. For example, with
        // maxWidth 150, words 100 and 80 pixels wide land on separate lines.
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > maxWidth) {
            wrapped += line + QLatin1Char('\n');
            line = word;
        } else {
            line = candidate;
        }
    }
    return wrapped + line;
}

bool CMyToolTipCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return false;
    }
    // The control's own tooltip holds the plain text; it is shown here wrapped to the width.
    for (const Tool& tool : tools_) {
        if (tool.control == watched) {
            if (active_) {
                const auto* help = static_cast<QHelpEvent*>(event);
                QToolTip::showText(help->globalPos(),
                                   WrapText(tool.text, *tool.control, maxTipWidth_), tool.control);
            }
            // Consumes the event even while tips are off, so the default tooltip handling never
            // runs for a registered control.
            return true;
        }
    }
    return false;
}

}  // namespace tavorin
