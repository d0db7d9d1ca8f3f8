// Every window in every language: no caption, label or button text cut off,
// no two controls over each other, measured with each control's own font and
// style. English is held to the same rule, with its windows as they were.

#include "i18n/language.h"
#include "support/program_windows.h"
#include "support/text_fit.h"
#include "ui/settings/language_page.h"
#include "ui/settings/options_window.h"
#include "windows_fixture.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QTabWidget>
#include <QTimeZone>

namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

const char* const languages[] = {"en", "ar", "id", "ur", "tr", "bn", "fa", "fr", "ms"};

class TextFitWindowTest : public WindowsTest {
protected:
    // The location card fetches its flag when shown: from nowhere here, so
    // that no test reaches the network.
    TextFitWindowTest() {
        PrivateSettingsHome::userSettings().setValue(u"geolocation/flagUrl"_s,
                                                     u"http://127.0.0.1:9/flag.svg"_s);
    }

    void TearDown() override {
        choose(u""_s);
        WindowsTest::TearDown();
    }

    static void choose(const QString& code) {
        QComboBox* box = settingsWindow()->languagePage().cbLanguage;
        box->setCurrentIndex(box->findData(code));
    }

    // The windows a user can have open, each shown once.
    void showEveryWindow() {
        aboutBox()->show();
        settingsWindow()->show();
        settingsWindow()->optionsWindow().show();
        static_cast<QWidget&>(today()).show();
        locationCard()->show();
        QTest::mouseClick(mainWindow()->bMonth, Qt::LeftButton);
        ASSERT_NE(monthWindow(), nullptr);
        for (QWidget* w : windows()) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << w->objectName().toStdString();
        }
    }

    std::vector<QWidget*> windows() {
        return {mainWindow(), aboutBox(),     settingsWindow(), &settingsWindow()->optionsWindow(),
                &today(),     locationCard(), monthWindow()};
    }

    // The faults of every window, More Settings once per page.
    QStringList faults() {
        QStringList all;
        const auto add = [&all](QWidget* window, const QString& where) {
            for (const QString& fault : textFitFaults(window)) {
                all << where + u": "_s + fault;
            }
        };
        for (QWidget* w : windows()) {
            if (w == &today()) {
                // Its lines follow the clock: a morning after sunrise, and a
                // night in Ramadan after Isha, when the next prayer is
                // tomorrow's.
                for (const QDateTime& at :
                     {QDateTime(QDate(2026, 2, 17), QTime(5, 0), QTimeZone::utc()),
                      QDateTime(QDate(2026, 3, 1), QTime(20, 30), QTimeZone::utc())}) {
                    today().setClock([at] { return at; });
                    today().refresh();
                    QCoreApplication::processEvents();
                    add(w, w->objectName() + u" at "_s + at.toString(Qt::ISODate));
                }
            } else if (w == &settingsWindow()->optionsWindow()) {
                QTabWidget* pages = settingsWindow()->optionsWindow().pcOptions;
                for (int i = 0; i < pages->count(); ++i) {
                    pages->setCurrentIndex(i);
                    // A page shown only now lays itself out in the event loop.
                    QCoreApplication::processEvents();
                    add(w, w->objectName() + u"/"_s + pages->widget(i)->metaObject()->className());
                }
                pages->setCurrentIndex(0);
            } else {
                add(w, w->objectName());
            }
        }
        return all;
    }

private:
    PrivateSettingsHome home_;
    // The flag that cannot come is reported in a message box.
    MessageBoxCatcher boxes_;
};

TEST_F(TextFitWindowTest, EveryTextFitsItsControlInEveryLanguage) {
    showEveryWindow();
    for (const char* code : languages) {
        SCOPED_TRACE(code);
        choose(QString::fromLatin1(code));
        ASSERT_EQ(installedLanguage(), QString::fromLatin1(code));
        QCoreApplication::processEvents();
        const QStringList found = faults();
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    }
}

// Every control of the windows placed by coordinates, with where it stands,
// in the order the windows made them; and each window's size.
QStringList placesIn(const std::vector<QWidget*>& windows) {
    QStringList places;
    for (QWidget* window : windows) {
        places
            << u"%1 %2x%3"_s.arg(window->objectName()).arg(window->width()).arg(window->height());
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // The controls the window places itself, not the parts a control
            // or a layout places.
            QWidget* parent = w->parentWidget();
            if (w->isWindow() || w->isHidden() || w->window() != window ||
                (parent != window && !qobject_cast<QGroupBox*>(parent) &&
                 !qobject_cast<QFrame*>(parent)) ||
                qobject_cast<QAbstractScrollArea*>(parent) || parent->layout()) {
                continue;
            }
            const QRect r = w->geometry();
            places << u"%1 %2,%3 %4x%5"_s.arg(w->objectName())
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height());
        }
    }
    return places;
}

// Right to left, the windows placed by coordinates read from the right: each
// caption to the right of its field, the lists left of the parameters, the
// program's icon right of the logo.
void expectMirrored() {
    SettingsWindow* s = settingsWindow();
    for (QLineEdit* edit : {s->eDM, s->eIA, s->eTimeZone, s->eElevation}) {
        const auto* caption = s->findChild<QLabel*>(edit->objectName() + u"Label"_s);
        EXPECT_GE(caption->geometry().left(), edit->geometry().right())
            << edit->objectName().toStdString();
        EXPECT_EQ(caption->parentWidget()->width() - caption->geometry().right() - 1, 0);
    }
    EXPECT_LT(s->cbCalcMethod->geometry().right(), s->eDM->geometry().left());
    EXPECT_LT(s->eLongitude->geometry().right(), s->ccManCalc->geometry().left());
    EXPECT_LT(s->ccManCalc->geometry().right(), s->eLatitude->geometry().left());
    EXPECT_GT(s->cbRoundTZ->geometry().left(), s->cbRememberSettings->geometry().right());
    AboutBox* about = aboutBox();
    EXPECT_GT(about->ProgramIcon->geometry().left(), about->Logo->geometry().right());
    EXPECT_EQ(about->Panel1->width() - about->Version->geometry().right() - 1, 19);
    LocationCard* card = locationCard();
    EXPECT_LT(card->gbLocation->geometry().left(), card->gbMain->geometry().left());
    EXPECT_LT(card->iCountryFlag->geometry().right(), card->cbIs_Eu->geometry().left());
}

TEST_F(TextFitWindowTest, WindowsPlacedByCoordinatesMirrorRightToLeftAndComeBackExactly) {
    showEveryWindow();
    const std::vector<QWidget*> placed{settingsWindow(), aboutBox(), locationCard()};
    const auto english = placesIn(placed);
    for (const char* code : {"ar", "fa", "ur"}) { // the second one stays right to left
        SCOPED_TRACE(code);
        choose(QString::fromLatin1(code));
        expectMirrored();
    }
    choose(u"en"_s);
    EXPECT_EQ(placesIn(placed), english);

    // A program started in Arabic builds its windows mirrored from the start.
    settingsWindow()->cbRememberSettings->setChecked(true);
    choose(u"ar"_s);
    endProgram();
    startProgram();
    settingsWindow()->cbRememberSettings->setChecked(false);
    ASSERT_EQ(installedLanguage(), u"ar"_s);
    showEveryWindow();
    expectMirrored();
    choose(u"en"_s);
    EXPECT_EQ(placesIn({settingsWindow(), aboutBox(), locationCard()}), english);
}

// The checker itself: a text longer than its control, and two controls on the
// same spot, are found; the same controls with room are not.
TEST(TextFitFaults, FindsACutTextAndOverlappingControls) {
    QWidget window;
    auto* label = new QLabel(u"A caption far too long for its place"_s, &window);
    label->setGeometry(0, 0, 40, 20);
    auto* check = new QCheckBox(u"A check box with a long caption"_s, &window);
    check->setGeometry(0, 30, 60, 20);
    auto* button = new QPushButton(u"A button with a long caption"_s, &window);
    button->setGeometry(0, 60, 50, 24);
    auto* wrapped = new QLabel(u"Words that wrap onto many lines in a narrow label"_s, &window);
    wrapped->setWordWrap(true);
    wrapped->setGeometry(0, 90, 60, 20);
    auto* combo = new QComboBox(&window);
    combo->addItem(u"An item longer than the box"_s);
    combo->setGeometry(0, 120, 50, 24);
    auto* overlapping = new QPushButton(u"x"_s, &window);
    overlapping->setGeometry(300, 0, 40, 30);
    auto* under = new QLineEdit(&window);
    under->setGeometry(320, 10, 40, 30);
    window.resize(400, 200);
    window.show();

    const QStringList cut = textFitFaults(&window);
    for (const char* fault : {"label", "check", "button", "wraps", "combo", "overlap"}) {
        EXPECT_TRUE(cut.join(u'\n').contains(QLatin1String(fault))) << fault;
    }

    for (QWidget* w : std::initializer_list<QWidget*>{label, check, button, wrapped, combo}) {
        w->setGeometry(w->x(), w->y(), 300, 24);
    }
    wrapped->setFixedHeight(wrapped->heightForWidth(300));
    under->move(360, 10);
    EXPECT_EQ(textFitFaults(&window), QStringList());
}

} // namespace
} // namespace orvanta::testing
