#include "app/about_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_icon.h"
#include "services/version.h"

namespace tavorin {

const char* const kCopyrightNotice = "Copyright (C) 2026 the Tavorin developers";
const char* const kLicenceNotice =
    "Tavorin is free software under the GNU General Public License,\n"
    "version 3 or (at your option) any later version (GPL-3.0-or-later).\n"
    "It comes with no warranty.";

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Tavorin"));
    auto* icon = new QLabel(this);
    icon->setPixmap(AppIcon().pixmap(32, 32));
    auto* version = new QLabel(QStringLiteral("Tavorin Version "), this);
    version->setObjectName(QStringLiteral("1016"));
    // The version number is appended to the label's own text when the box opens.
    version->setText(version->text() + QString::fromLatin1(kVersionText));
    auto* copyright = new QLabel(QString::fromUtf8(kCopyrightNotice), this);
    copyright->setObjectName(QStringLiteral("1053"));
    auto* licence = new QLabel(QString::fromUtf8(kLicenceNotice), this);
    licence->setObjectName(QStringLiteral("licence"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The inner layouts get no parent here; they are owned by the dialog's layout once added to it
    // below.
    auto* texts = new QVBoxLayout();
    texts->addWidget(version);
    texts->addWidget(copyright);
    texts->addWidget(licence);
    auto* top = new QHBoxLayout();
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // The dialog takes the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tavorin
