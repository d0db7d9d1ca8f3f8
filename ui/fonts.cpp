#include "ui/fonts.h"

#include <QStringList>

namespace orvanta {

QFont requestFont(const QString& family, int pixelSize, bool bold) {
    QFont font;
    // Latin letters come from the first families; Arabic, Persian, Urdu and
    // Bengali from Noto's fonts of their scripts, which shape each letter
    // those languages use (a general font's Arabic lacks Urdu's forms).
    font.setFamilies({family, QStringLiteral("Noto Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans Bengali"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace orvanta
