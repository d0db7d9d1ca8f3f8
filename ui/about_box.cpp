#include "ui/about_box.h"

#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/mirror.h"
#include "ui/resources.h"
#include "ui/retranslate.h"
#include "ui/screen_fit.h"
#include "ui/ui_texts.h"
#include "ui/version_text.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

namespace orvanta {

namespace {

QLabel* label(const char* name, const QString& text, QRect place, const QFont& font,
              QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    l->setFont(font);
    return l;
}

QLabel* label(const char* name, const TrText& text, QRect place, const QFont& font,
              QWidget* parent) {
    QLabel* l = label(name, QString(), place, font, parent);
    return withText(l, text);
}

QLabel* picture(const char* name, const QString& resource, QRect place, const QString& what,
                QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    l->setPixmap(QPixmap(resource));
    l->setScaledContents(true);
    l->setAlignment(Qt::AlignCenter);
    l->setAccessibleName(what);
    return l;
}

// The comments line carries the city data's attribution, longer than the one
// line that the panel leaves below the copyright. The label keeps its place
// and takes a lighter, then smaller face until the whole text shows.
void fitText(QLabel* label) {
    constexpr int smallestPixelSize = 9;
    QFont font = label->font();
    while (label->heightForWidth(label->width()) > label->height()) {
        if (font.bold()) {
            font.setBold(false);
        } else if (font.pixelSize() > smallestPixelSize) {
            font.setPixelSize(font.pixelSize() - 1);
        } else {
            break;
        }
        label->setFont(font);
    }
}

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    loadResources();
    setObjectName(QStringLiteral("AboutBox"));
    retranslate(this, [w = this] { w->setWindowTitle(ui_texts::aboutCaption); });
    setModal(false);
    setFont(requestFont(QStringLiteral("Segoe UI"), 12));
    setFixedSize(417, 409);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 394, 159);

    ProgramIcon = picture("ProgramIcon", QStringLiteral(":/orvanta/orvanta.png"), {8, 8, 65, 56},
                          ui_texts::programIconName, Panel1);

    const QFont black14 = requestFont(QStringLiteral("MS Sans Serif"), 14, true);
    ProductName = label("ProductName", ui_texts::productName, {87, 16, 227, 48},
                        requestFont(QStringLiteral("MS Sans Serif"), 18, true), Panel1);
    ProductName->setWordWrap(true);

    Version = label("Version", ui_texts::versionDesignText, {19, 70, 0, 16}, black14, Panel1);
    Version->setForegroundRole(QPalette::Highlight);
    Version->setBackgroundRole(QPalette::Button);
    Version->setAutoFillBackground(true);
    Version->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Copyright = label("Copyright", ui_texts::copyright, {19, 92, 162, 48}, black14, Panel1);
    Copyright->setWordWrap(true);
    Copyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments = label("Comments", ui_texts::comments, {19, 135, 394 - 19 - 8, 16}, black14, Panel1);
    Comments->setWordWrap(true);
    retranslate(Comments, [copyright = Copyright, comments = Comments, black14] {
        comments->setFont(black14);
        const QRect drawn(19, 135, 394 - 19 - 8, 16);
        placeAt(comments, drawn);
        fitText(comments);
        // A script with tall letters (Urdu's Nastaliq) wants more than the
        // line drawn for it even in the smallest face: the line grows upwards
        // into the space the copyright leaves.
        const int height = comments->heightForWidth(drawn.width());
        if (height > drawn.height()) {
            placeAt(comments, {drawn.left(), drawn.bottom() + 1 - height, drawn.width(), height});
        }
        // Below the logo the copyright may take the comments' width where its
        // translation would reach them in the width drawn for it.
        constexpr int drawnWidth = 162;
        const int room = std::min(copyright->height(), leftToRightGeometry(comments).top() - 92);
        const int width = copyright->heightForWidth(drawnWidth) > room ? drawn.width() : drawnWidth;
        placeAt(copyright, {19, 92, width, copyright->height()});
    });

    Logo = picture("Logo", QStringLiteral(":/orvanta/orvanta-logo.jpg"), {320, 8, 70, 70},
                   ui_texts::logoName, Panel1);

    Disclaimer = new QTextEdit(this);
    Disclaimer->setObjectName(QStringLiteral("Disclaimer"));
    Disclaimer->setGeometry(8, 173, 394, 188);
    Disclaimer->setFont(black14);
    Disclaimer->setReadOnly(true);
    Disclaimer->setAcceptRichText(false);
    retranslate(Disclaimer, [w = Disclaimer] {
        w->setPlainText(translatedTexts(ui_texts::disclaimer).join(QLatin1Char('\n')));
    });
    // Eleven lines at the height the box was drawn for, centred, whatever
    // line spacing the substitute font brings.
    QTextCursor all(Disclaimer->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat lines;
    lines.setAlignment(Qt::AlignHCenter);
    lines.setLineHeight(16, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(lines);
    retranslate(Disclaimer, [w = Disclaimer] { w->setAccessibleName(ui_texts::disclaimerName); });

    bOK = new QPushButton(this);

    retranslate(bOK, [w = bOK] { w->setText(ui_texts::okCaption); });
    bOK->setObjectName(QStringLiteral("bOK"));
    bOK->setGeometry(171, 368, 64, 33);
    bOK->setDefault(true);
    bOK->setFocus();
    connect(bOK, &QPushButton::clicked, this, &AboutBox::bOKClick);

    // Over the main window, its parent, on that window's screen.
    const QScreen* s = parentWidget() ? parentWidget()->screen() : screen();
    scrollWhenTooLarge(this, s);
    mirrorPlacedChildren(Panel1->parentWidget());
    mirrorPlacedChildren(Panel1);
    if (s) {
        placeCentred(this, s, s->availableGeometry().center());
    }
}

void AboutBox::bOKClick() { hide(); }

void AboutBox::FormShow() {
    showVersion();
    if (!versionFollowsLanguage_) {
        versionFollowsLanguage_ = true;
        retranslate(Version, [this] { showVersion(); });
    }
}

void AboutBox::showVersion() {
    Version->setText(ui_texts::versionLabelPrefix + versionText);
    // As wide as its text in each language; read right to left it keeps its
    // right edge where the left one stands left to right.
    Version->adjustSize();
    placeAt(Version, {19, 70, Version->width(), 16});
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_about_box.cpp"
