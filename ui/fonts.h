#pragma once

#include <QFont>
#include <QString>

namespace orvanta {

// The font a window asks for, by family and pixel height. Where the family is
// missing (the Windows fonts on a Linux desktop) a humanist sans of similar
// width stands in, so that labels placed for the requested font still fit.
QFont requestFont(const QString& family, int pixelSize, bool bold = false);

}  // namespace orvanta
