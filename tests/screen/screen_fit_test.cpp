#include "support/program_windows.h"
#include "support/text_fit.h"
#include "ui/screen_fit.h"
#include "ui/settings/language_page.h"
#include "ui/windows_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using testing::PrivateSettingsHome;

TEST(FittedSize, TheDesignWhereItFitsElseTheLargestThatDoes) {
    const struct {
        QSize wanted, minimum, room, fitted;
    } cases[] = {
        {{826, 858}, {400, 400}, {1912, 1004}, {826, 858}}, // fits
        {{826, 858}, {400, 400}, {826, 858}, {826, 858}},   // just
        {{826, 858}, {400, 400}, {1358, 700}, {826, 700}},  // too high only
        {{826, 858}, {400, 400}, {792, 444}, {792, 444}},   // too small both ways
        {{826, 858}, {400, 400}, {300, 250}, {400, 400}},   // never below the minimum
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fittedSize(c.wanted, c.minimum, c.room), c.fitted) << c.room.width();
    }
}

TEST(CentredInside, CentresAndKeepsTheWindowInTheRoom) {
    const QRect room(0, 0, 1366, 728);
    // Centred as QRect::center() counts.
    EXPECT_EQ(centredInside(room, {400, 300}, room.center()), QPoint(483, 214));
    // Centred on a point near the edge: moved back onto the screen.
    EXPECT_EQ(centredInside(room, {400, 300}, {1300, 700}), QPoint(966, 428));
    EXPECT_EQ(centredInside(room, {400, 300}, {10, 10}), QPoint(0, 0));
    // Larger than the room: the top left stays in reach.
    EXPECT_EQ(centredInside(room, {2000, 900}, room.center()), QPoint(0, 0));
    // A room that does not start at the origin (a task bar on top or left).
    EXPECT_EQ(centredInside(QRect(60, 30, 1306, 738), {1306, 738}, {713, 399}), QPoint(60, 30));
}

// The windows as start-up makes them, all four shown, on this process's screen.
class WindowsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<OrvantaApp>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow()));
        settingsWindow()->show();
        locationCard()->show();
        aboutBox()->show();
        for (QWidget* w : windows()) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << w->objectName().toStdString();
        }
        screen_ = QGuiApplication::primaryScreen()->availableGeometry();
    }
    void TearDown() override { app_.reset(); }

    static std::vector<QWidget*> windows() { return {mainWindow(), settingsWindow(), locationCard(), aboutBox()}; }

    // Where the whole of a design size fits with a frame around it.
    bool fitsWithFrame(QSize design) const {
        return design.width() <= clientRoom(screen_).width() &&
               design.height() <= clientRoom(screen_).height();
    }

    QRect screen_;

private:
    PrivateSettingsHome home_;
    // The location card fetches a flag when shown, and with no network here
    // says so in a message box.
    testing::MessageBoxCatcher boxes_;
    std::unique_ptr<OrvantaApp> app_;
};

// The screen size this run was started for: the screen must be it, or the
// test would pass on whatever display it found.
TEST_F(WindowsOnScreen, RunsOnTheScreenItWasStartedFor) {
    const QString wanted = qEnvironmentVariable("ORVANTA_SCREEN");
    if (wanted.isEmpty()) {
        GTEST_SKIP() << "started without ORVANTA_SCREEN";
    }
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), wanted);
}

TEST_F(WindowsOnScreen, EveryButtonLiesOnTheScreen) {
    for (QWidget* window : windows()) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_TRUE(screen_.contains(window->frameGeometry()))
            << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height();
        QList<QWidget*> buttons;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            buttons << b;
        for (ShapeButton* b : window->findChildren<ShapeButton*>())
            buttons << b;
        int checked = 0;
        for (QWidget* button : buttons) {
            // Buttons of another window (More Settings) and those hidden on
            // purpose (the location card switch until a detection) aside.
            if (button->window() != window || !button->isVisibleTo(window)) {
                continue;
            }
            // In a window that scrolls, a button is in reach when scrolling
            // brings it into the visible part.
            QWidget* visiblePart = window;
            if (auto* area = window->findChild<QScrollArea*>(QStringLiteral("scrollArea"))) {
                area->ensureWidgetVisible(button, 0, 0);
                visiblePart = area->viewport();
            }
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            const QRect visible(visiblePart->mapToGlobal(QPoint(0, 0)), visiblePart->size());
            EXPECT_TRUE(visible.contains(onScreen)) << button->objectName().toStdString();
            EXPECT_TRUE(screen_.contains(onScreen)) << button->objectName().toStdString();
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
    // The main window's two buttons by name, so that a rename cannot empty
    // the check above unnoticed.
    for (QWidget* button :
         {static_cast<QWidget*>(mainWindow()->bCalcPTimes), static_cast<QWidget*>(mainWindow()->bPrayerSettings)}) {
        EXPECT_TRUE(screen_.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
    }
}

TEST_F(WindowsOnScreen, TheDesignSizeWhereItFitsElseTheLargestThatDoes) {
    const QSize mainDesign(826, 858);
    if (fitsWithFrame(mainDesign)) {
        EXPECT_EQ(mainWindow()->size(), mainDesign);
    } else {
        EXPECT_EQ(mainWindow()->size(), mainDesign.boundedTo(clientRoom(screen_)));
    }
    // The settings window scrolls only where it cannot fit; its content keeps
    // the design size either way.
    auto* area = settingsWindow()->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    const QSize settingsDesign = area ? area->widget()->size() : settingsWindow()->size();
    EXPECT_EQ(settingsDesign.width(), 437);
    EXPECT_EQ(area != nullptr, !fitsWithFrame(settingsDesign));
    for (QWidget* fixed : {static_cast<QWidget*>(locationCard()), static_cast<QWidget*>(aboutBox())}) {
        EXPECT_EQ(fixed->findChild<QScrollArea*>(QStringLiteral("scrollArea")) != nullptr,
                  !fitsWithFrame(fixed == locationCard() ? QSize(392, 428) : QSize(417, 409)));
    }
}

// Each language on this screen: the windows as sized here hold every text.
TEST_F(WindowsOnScreen, EveryTextFitsInEveryLanguage) {
    QComboBox* language = settingsWindow()->languagePage().cbLanguage;
    for (const char* code : {"en", "ar", "id", "ur", "tr", "bn", "fa", "fr", "ms"}) {
        SCOPED_TRACE(code);
        language->setCurrentIndex(language->findData(QString::fromLatin1(code)));
        QCoreApplication::processEvents();
        for (QWidget* window : windows()) {
            const QStringList faults = testing::textFitFaults(window);
            EXPECT_TRUE(faults.isEmpty()) << window->objectName().toStdString() << "\n"
                                          << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
    language->setCurrentIndex(language->findData(QString()));
}

} // namespace
} // namespace orvanta
