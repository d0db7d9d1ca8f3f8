#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "report/report_texts.h"
#include "settings/texts.h"
#include "settings_window_fixture.h"
#include "ui/shape_button.h"

namespace orvanta::testing {
namespace {

TEST_F(SettingsWindowTest, ControlsSitWhereTheWindowWasDrawn) {
    EXPECT_EQ(s().windowTitle(), QStringLiteral("Prayer Settings"));
    EXPECT_EQ(s().size(), QSize(437, 398));
    EXPECT_EQ(s().minimumSize(), s().maximumSize());
    EXPECT_FALSE(s().windowFlags() & Qt::WindowMaximizeButtonHint);
    const struct {
        QWidget* control;
        QRect place;
    } cases[] = {
        {s().GroupBox1, {0, 0, 437, 241}},      {s().eDM, {138, 15, 41, 23}},
        {s().eMM, {138, 44, 41, 23}},           {s().eIM, {138, 73, 41, 23}},
        {s().eFA, {138, 102, 41, 23}},          {s().eMA, {138, 131, 41, 23}},
        {s().eIA, {138, 160, 41, 23}},          {s().eTimeZone, {138, 189, 41, 23}},
        {s().cbCalcMethod, {185, 15, 225, 23}}, {s().cbAsrJuristicMethod, {185, 44, 225, 23}},
        {s().cbHighLatsMethod, {185, 73, 225, 23}}, {s().eLatitude, {185, 102, 100, 23}},
        {s().eLongitude, {310, 102, 100, 23}},  {s().ceCountry, {185, 131, 225, 23}},
        {s().ceCity, {185, 160, 225, 23}},      {s().bDetect, {185, 189, 100, 23}},
        {s().bLoadCity, {310, 189, 100, 23}},   {s().cbRoundTZ, {5, 218, 174, 17}},
        {s().ccManCalc, {290, 102, 16, 23}},    {s().cbCC, {290, 189, 16, 23}},
        {s().Shape1, {290, 189, 16, 23}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.control->geometry(), c.place) << c.control->objectName().toStdString();
    }
    EXPECT_EQ(s().sgCity->size(), QSize(433, 150));
    EXPECT_EQ(s().sgCity->geometry().bottom(), s().GroupBox2->height() - 1);

    // Each label ends five pixels before its edit and is not cut off.
    for (QLineEdit* edit : {s().eDM, s().eMM, s().eIM, s().eFA, s().eMA, s().eIA, s().eTimeZone}) {
        auto* label = s().findChild<QLabel*>(edit->objectName() + QStringLiteral("Label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry().right() + 1 + 5, edit->x());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
        EXPECT_TRUE(label->font().bold());
    }
}

TEST_F(SettingsWindowTest, StartValuesAndItems) {
    EXPECT_EQ(s().cbCalcMethod->count(), 7);
    EXPECT_EQ(s().cbCalcMethod->currentIndex(), 5);
    EXPECT_EQ(s().calcMethodItem(), QStringLiteral("Kuwait"));
    EXPECT_EQ(s().asrJuristicItem(), QStringLiteral("Shafii (standard)"));
    EXPECT_EQ(s().highLatItem(), QStringLiteral("No adjustment"));
    EXPECT_EQ(s().cbHighLatsMethod->count(), 4);
    EXPECT_EQ(s().ceCountry->count(), 231);
    EXPECT_EQ(s().countryText(), QStringLiteral("Kuwait"));
    EXPECT_EQ(s().cityText(), QStringLiteral("Al-Fahaheel"));
    EXPECT_EQ(s().latitudeText(), QStringLiteral("29.0825"));
    EXPECT_EQ(s().longitudeText(), QStringLiteral("48.130278"));
    EXPECT_EQ(s().timeZoneText(), QStringLiteral("3.0"));
    EXPECT_TRUE(s().roundTimeZone());
    EXPECT_FALSE(s().cbCC->isVisible());
    EXPECT_TRUE(s().Shape1->isVisible());
    for (QComboBox* combo : s().findChildren<QComboBox*>()) {
        EXPECT_TRUE(combo->isEditable()) << combo->objectName().toStdString();
    }
    // Nothing has been pushed into the engine yet.
    EXPECT_EQ(calc().dhuhrMinutes, 0.0);
}

// Typing into a method combo never changes the selected item.
TEST_F(SettingsWindowTest, TypedTextIsNotTheSelectedItem) {
    retype(s().cbCalcMethod, QStringLiteral("Hanafi"));
    QTest::keyClick(s().cbCalcMethod, Qt::Key_Return);
    EXPECT_EQ(s().calcMethodItem(), QStringLiteral("Kuwait"));
    EXPECT_EQ(s().cbCalcMethod->count(), 7);
}

TEST_F(SettingsWindowTest, ChoosingUmmAlQuraPutsNinetyIntoIshaMinutes) {
    s().cbCalcMethod->setFocus();
    QTest::keyClick(s().cbCalcMethod, Qt::Key_Up);
    QTest::keyClick(s().cbCalcMethod, Qt::Key_Up);
    EXPECT_EQ(s().calcMethodItem(), QStringLiteral("Umm al-Qura, Makkah"));
    EXPECT_EQ(s().eIM->text(), QStringLiteral("90.0"));
}

TEST_F(SettingsWindowTest, NumberEditsRefuseTypedNonDigits) {
    for (QLineEdit* edit : {s().eDM, s().eMM, s().eIM, s().eFA, s().eMA, s().eIA, s().eTimeZone,
                            fMPT->eDayCount}) {
        edit->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(edit->window()));
        retype(edit, QStringLiteral("a1b2.-,x"));
        EXPECT_EQ(edit->text(), QStringLiteral("12")) << edit->objectName().toStdString();
    }
    // Ordinary edits take any text.
    retype(s().eLongitude, QStringLiteral("-7.5"));
    EXPECT_EQ(s().eLongitude->text(), QStringLiteral("-7.5"));
}

TEST_F(SettingsWindowTest, DhuhrMinutesMoveDhuhrInTheNextReportAndPastedLettersChangeNothing) {
    MessageBoxCatcher boxes;
    retype(s().eDM, QStringLiteral("0"));
    calculate();
    EXPECT_EQ(reportTime(QStringLiteral("Dhuhr")), QStringLiteral("11:54"));

    retype(s().eDM, QStringLiteral("2"));
    calculate();
    EXPECT_EQ(reportTime(QStringLiteral("Dhuhr")), QStringLiteral("11:56"));

    // Pasting is not filtered; the text that cannot be read is skipped
    // silently and the engine keeps the two minutes.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    s().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s()));
    s().eDM->setFocus();
    QTest::keyClick(s().eDM, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(s().eDM, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s().eDM->text(), QStringLiteral("abc"));
    calculate();
    EXPECT_EQ(reportTime(QStringLiteral("Dhuhr")), QStringLiteral("11:56"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(SettingsWindowTest, AnEmptyLatitudeFailsTheCalculationWithAMessage) {
    MessageBoxCatcher boxes;
    retype(s().eLatitude, QString());
    calculate();
    EXPECT_EQ(boxes.texts, QStringList(texts::calcError +
                                       QStringLiteral("'' is not a valid floating point value")));
}

TEST_F(SettingsWindowTest, TheYellowShapeDerivesTheTimeZoneFromTheLongitude) {
    const struct {
        QString longitude;
        bool round;
        QString timeZone;
        QStringList messages;
    } cases[] = {
        {QStringLiteral("48.130278"), true, QStringLiteral("3"), {}},
        {QStringLiteral("-73.9"), true, QStringLiteral("-4"), {}},
        {QStringLiteral("46.5"), false, QStringLiteral("3.1"), {}},
        {QStringLiteral("4x"), true, QString(),
         {texts::timeZoneError + QStringLiteral("'4x' is not a valid floating point value")}},
        {QString(), true, QStringLiteral("7"), {}},  // empty longitude: left alone
    };
    for (const auto& c : cases) {
        MessageBoxCatcher boxes;
        s().eTimeZone->setText(QStringLiteral("7"));
        s().eLongitude->setText(c.longitude);
        s().cbRoundTZ->setChecked(c.round);
        QTest::mouseClick(s().ccManCalc, Qt::RightButton);
        EXPECT_EQ(s().eTimeZone->text(), c.timeZone) << c.longitude.toStdString();
        EXPECT_EQ(boxes.texts, c.messages) << c.longitude.toStdString();
    }
}

TEST_F(SettingsWindowTest, ClosingOnlyHidesAndEveryValueStays) {
    s().sgCity->setRowCount(3);
    s().sgCity->setItem(1, 2, new QTableWidgetItem(QStringLiteral("Kuwait City")));
    retype(s().eFA, QStringLiteral("15"));
    retype(s().ceCity, QStringLiteral("Salmiya"));
    QTest::mouseClick(s().cbRoundTZ, Qt::LeftButton);
    s().cbHighLatsMethod->setFocus();
    QTest::keyClick(s().cbHighLatsMethod, Qt::Key_Down);

    s().close();
    EXPECT_FALSE(s().isVisible());
    QTest::mouseClick(fMPT->bPrayerSettings, Qt::LeftButton);
    ASSERT_TRUE(s().isVisible());

    EXPECT_EQ(s().eFA->text(), QStringLiteral("15"));
    EXPECT_EQ(s().cityText(), QStringLiteral("Salmiya"));
    EXPECT_FALSE(s().cbRoundTZ->isChecked());
    EXPECT_EQ(s().highLatItem(), QStringLiteral("Middle Of Night"));
    // Each showing empties the grid and writes the headers into row 0 (and
    // fits the column widths, tested with the grid's look).
    EXPECT_EQ(s().sgCity->rowCount(), 3);
    EXPECT_TRUE(s().sgCity->item(1, 2)->text().isEmpty());
    const QStringList headers{QStringLiteral("Code"), QStringLiteral("Country"),
                              QStringLiteral("City"), QStringLiteral("Latitude"),
                              QStringLiteral("Longitude")};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(s().sgCity->item(0, c)->text(), headers[c]);
    }
}

TEST_F(SettingsWindowTest, TheLocationCardSwitchTogglesTheCard) {
    s().cbCC->show();  // as a successful detection will
    QTest::mouseClick(s().cbCC, Qt::LeftButton);
    EXPECT_TRUE(fLC->isVisible());
    EXPECT_EQ(fLC->windowTitle(), QStringLiteral("Location Card"));
    EXPECT_EQ(fLC->size(), QSize(392, 428));
    QTest::mouseClick(s().cbCC, Qt::LeftButton);
    EXPECT_FALSE(fLC->isVisible());
}

TEST_F(SettingsWindowTest, GridColumnsCanBeDraggedWider) {
    QWidget* viewport = s().sgCity->viewport();
    const int edge = s().sgCity->columnWidth(0);
    const QPoint grab(edge, 5);
    QTest::mousePress(viewport, Qt::LeftButton, {}, grab);
    QMouseEvent drag(QEvent::MouseMove, QPointF(grab + QPoint(30, 0)),
                     viewport->mapToGlobal(QPointF(grab + QPoint(30, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, grab + QPoint(30, 0));
    EXPECT_EQ(s().sgCity->columnWidth(0), edge + 30);
}

}  // namespace
}  // namespace orvanta::testing
