/*
 * Paints the icon by hand at four sizes and bundles the results into one QIcon.
 */
#include "app/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace tavorin {
namespace {

// Three generations: one root, two children, four grandchildren, joined by lines. The
// installed icon, data/tavorin.svg, is the same drawing; change the two together.
QPixmap DrawTree(int size) {
    QPixmap pixmap(size, size);
    // The transparent fill keeps the corners outside the rounded square see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every coordinate is in sixteenths of the side: at size 32, unit is 2, the root sits at (16,
    // 7) and a disc's radius is 3.
    const qreal unit = size / 16.0;
    painter.setBrush(QColor(0x2e, 0x7d, 0x32));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, size, size), 3 * unit, 3 * unit);
    const QPointF root(8 * unit, 3.5 * unit);
    const QPointF children[2] = {{4.5 * unit, 8 * unit}, {11.5 * unit, 8 * unit}};
    const QPointF grandchildren[4] = {{2.5 * unit, 12.5 * unit},
                                      {6.5 * unit, 12.5 * unit},
                                      {9.5 * unit, 12.5 * unit},
                                      {13.5 * unit, 12.5 * unit}};
    painter.setPen(QPen(QColor(0xe8, 0xf5, 0xe9), unit * 0.8));
    // Child i joins grandchildren 2i and 2i+1: child 0 to 0 and 1, child 1 to 2 and 3.
    for (int i = 0; i < 2; ++i) {
        painter.drawLine(root, children[i]);
        painter.drawLine(children[i], grandchildren[2 * i]);
        painter.drawLine(children[i], grandchildren[2 * i + 1]);
    }
    // Lines are drawn before the discs so that each disc covers the line ends.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xf8, 0xe1));
    const qreal radius = 1.5 * unit;
    painter.drawEllipse(root, radius, radius);
    for (const QPointF& point : children) {
        painter.drawEllipse(point, radius, radius);
    }
    for (const QPointF& point : grandchildren) {
        painter.drawEllipse(point, radius * 0.85, radius * 0.85);
    }
    return pixmap;
}

}  // namespace

QIcon AppIcon() {
    QIcon icon;
    // One pixmap per size, so the icon can pick the nearest one instead of scaling a single image.
    for (const int size : {16, 32, 48, 64}) {
        icon.addPixmap(DrawTree(size));
    }
    return icon;
}

}  // namespace tavorin
