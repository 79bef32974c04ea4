#pragma once

#include <QIcon>

namespace tavorin {

// The program's icon: a small family tree drawn at the usual icon sizes.
QIcon AppIcon();

}  // namespace tavorin
