#include <QFrame>
#include <QLabel>
#include <QTextEdit>

#include "windows_fixture.h"
#include "support/program_windows.h"

namespace orvanta::testing {
namespace {

class AboutBoxTest : public WindowsTest {};

// The licences of the city data and of its time zones ask for their credit
// to be readable, so it must show whole, whatever face the fonts of the
// system fall back to.
TEST_F(AboutBoxTest, CreditsTheCityDataInFullInsideThePanel) {
    const QLabel* comments = aboutBox()->Comments;
    EXPECT_EQ(comments->text(),
              QStringLiteral("Data: geonames.org, CC BY 4.0, modified; "
                             "timezone-boundary-builder, ODbL"));
    EXPECT_TRUE(comments->isVisible());
    EXPECT_TRUE(aboutBox()->Panel1->contentsRect().contains(comments->geometry()));
    EXPECT_LE(comments->heightForWidth(comments->width()), comments->height());

    // Below the copyright's last line, not over it.
    const QLabel* copyright = aboutBox()->Copyright;
    EXPECT_LE(copyright->y() + copyright->heightForWidth(copyright->width()), comments->y());
    EXPECT_EQ(aboutBox()->Disclaimer->document()->blockCount(), 11);
}

}  // namespace
}  // namespace orvanta::testing
