/*
 * Checks the picture widgets by what they paint, emit and open. Helpers write small image files
 * into a temporary directory, the tests hand those paths to a widget, and pixelOf() reads back
 * single pixels of a grab. Most carousel steps are triggered by calling its slots and setting its
 * ImageOpacity property, so a fade is checked at its two ends without waiting for it. Opened links
 * end up in a UrlCatcher registered with QDesktopServices, which cleanup() unregisters again after
 * each test.
 */
#include "klcarouselimagewindow.h"
#include "klcircleprogressbar.h"
#include "klfontcard.h"
#include "klirregularshapemoviewg.h"
#include "klpicselectitem.h"
#include "klpicthumbnail.h"
#include "testmain.h"
#include "urlcatcher.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtMath>

using namespace Kalvo;

namespace {

// Renders the widget and its children into a pixmap and reads one point of it. The fixed format
// matters because a grab can come in other formats, while QCOMPARE wants exact equality with
// colours such as QColor(Qt::red).
QColor pixelOf(QWidget* w, const QPoint& at)
{
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32).pixelColor(at);
}

// A looping two-frame GIF of 1 x 1 pixel in the colour.
QString solidGif(const QTemporaryDir& dir, const QString& name, const QColor& colour)
{
    // The lengths are given because the literals contain zero bytes; built from a bare char
    // pointer the array would end at the first of them.
    QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
    gif += char(colour.red());
    gif += char(colour.green());
    gif += char(colour.blue());
    gif += QByteArray(3, '\0');
    gif += QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    const QByteArray frame("\x21\xF9\x04\x00\x05\x00\x00\x00"          // 50 ms per frame
                           ",\x00\x00\x00\x00\x01\x00\x01\x00\x00"       // 1 x 1 image
                           "\x02\x02\x44\x01\x00", 23);                     // its pixel: colour 0
    // Both frames are the same, so a grab gives the same colour whichever frame the movie has
    // reached.
    gif += frame + frame + QByteArray(";");
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(gif);
    return path;
}

QString solidPng(const QTemporaryDir& dir, const QString& name, const QColor& colour, QSize size = QSize(64, 48))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

// Bitwise CRC-32 in the reflected form that PNG chunks carry: start with all ones, shift right,
// invert at the end.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        // The cast keeps a byte such as 0x89 from being sign-extended and flipping the upper 24
        // bits.
        crc ^= quint8(c);
        // 0u - (crc & 1u) serves as a mask: a low bit of 1 gives 0xFFFFFFFF and lets the
        // polynomial through, a low bit of 0 leaves a plain shift.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims width x height and that carries no pixel data.
QString claimedPng(const QTemporaryDir& dir, quint32 width, quint32 height)
{
    auto be32 = [](quint32 v) {
        QByteArray b(4, 0);
        b[0] = char(v >> 24); b[1] = char(v >> 16); b[2] = char(v >> 8); b[3] = char(v);
        return b;
    };
    QByteArray ihdr = QByteArray("IHDR") + be32(width) + be32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // The length counts the chunk's data without its type, 4 + 4 + 5 = 13, while the checksum
    // covers type and data, which is why ihdr starts with the type. The file has 33 bytes,
    // whatever size it claims.
    png += be32(13) + ihdr + be32(crc32(ihdr));
    const QString path = dir.filePath(QStringLiteral("claims.png"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(png);
    return path;
}


// A shown carousel over red, green and blue pictures.
struct ThreeColours
{
    explicit ThreeColours(int width = 300)
    {
        carousel.resize(width, 240);
        carousel.setImageList({solidPng(dir, "r.png", Qt::red), solidPng(dir, "g.png", Qt::green),
                               solidPng(dir, "b.png", Qt::blue)});
        carousel.startPlay();
        carousel.show();
    }
    // Declared before the carousel and so destroyed after it: the picture files are there for the
    // carousel's whole life.
    QTemporaryDir dir;
    KLCarouselImageWindow carousel;
};

// Tells indicators from turn buttons by their being checkable. The tests take the order of
// findChildren() as the picture order. Buttons still waiting for deferred deletion are counted
// too.
QList<QPushButton*> indicators(KLCarouselImageWindow& carousel)
{
    QList<QPushButton*> out;
    for (QPushButton* b : carousel.findChildren<QPushButton*>()) {
        if (b->isCheckable())
            out << b;
    }
    return out;
}

int checkedIndicator(KLCarouselImageWindow& carousel)
{
    const QList<QPushButton*> list = indicators(carousel);
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->isChecked())
            return i;
    }
    return -1;
}

// The two turn buttons, left first.
QList<QPushButton*> turnButtons(KLCarouselImageWindow& carousel)
{
    QList<QPushButton*> out;
    for (QPushButton* b : carousel.findChildren<QPushButton*>()) {
        if (!b->isCheckable())
            out << b;
    }
    // True just when a is the left button and b is not, so equal elements compare false both ways,
    // as std::sort demands. The side is read from the style sheet, so renaming the picture there
    // breaks the order.
    std::sort(out.begin(), out.end(), [](QPushButton* a, QPushButton* b) {
        return a->styleSheet().contains(QLatin1String("turn_left")) && !b->styleSheet().contains(QLatin1String("turn_left"));
    });
    return out;
}

void hover(QWidget* w, bool enter)
{
    QHoverEvent event(enter ? QEvent::HoverEnter : QEvent::HoverLeave, QPointF(5, 5), QPointF(-1, -1));
    QApplication::sendEvent(w, &event);
}

}

// Qt Test runs the private slots in declaration order. As the class is declared in a .cpp, the moc
// include at the end is needed.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void carouselCyclesAndWraps();
    void carouselTimerRunsTheShow();
    void carouselOneOrNoPicture();
    void carouselIndicatorClickFadesOverPrevious();
    void carouselTurnButtonsFollowHover();
    void carouselLinksInPixmapModeOnly();
    void carouselResetAndTagSize();

    void selectItemClickSelectsOnce();
    void selectItemPaintsOutlineAndMark();
    void oversizedPictureIsRefused();

    void thumbnailShowsPictureAndReportsPath();
    void thumbnailPathCannotAddStyleRules();

    void movieFillsRoundedWidget();
    void progressRingClampsAndPaints();

private:
    UrlCatcher m_catcher;
};

void TestPictures::cleanup()
{
    for (const char* scheme : {"https", "http", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    m_catcher.opened.clear();
}

void TestPictures::carouselCyclesAndWraps()
{
    ThreeColours three;
    KLCarouselImageWindow& carousel = three.carousel;
    QCOMPARE(indicators(carousel).size(), 3);
    QCOMPARE(checkedIndicator(carousel), 0);
    QCOMPARE(carousel.height(), 240);
    QCOMPARE(pixelOf(&carousel, QPoint(150, 120)), QColor(Qt::red));

    // Called directly instead of waiting for the timer. Nothing between setting ImageOpacity and
    // the grab runs the event loop, so a fade in progress cannot overwrite the value being
    // checked.
    carousel.onImageChangeTimeout();
    QCOMPARE(checkedIndicator(carousel), 1);
    carousel.setProperty("ImageOpacity", 1.0);   // the start of the fade: the old picture on top
    QCOMPARE(pixelOf(&carousel, QPoint(150, 120)), QColor(Qt::red));
    carousel.setProperty("ImageOpacity", 0.0);   // its end: the new picture
    QCOMPARE(pixelOf(&carousel, QPoint(150, 120)), QColor(Qt::green));

    carousel.onImageChangeTimeout();
    carousel.onImageChangeTimeout();
    QCOMPARE(checkedIndicator(carousel), 0);
    carousel.setProperty("ImageOpacity", 0.0);
    QCOMPARE(pixelOf(&carousel, QPoint(150, 120)), QColor(Qt::red));
}

void TestPictures::carouselTimerRunsTheShow()
{
    QTemporaryDir dir;
    KLCarouselImageWindow carousel;
    carousel.resize(300, 240);
    carousel.setImageList({solidPng(dir, "r.png", Qt::red), solidPng(dir, "g.png", Qt::green)});
    carousel.startPlay();
    carousel.show();
    QTimer* timer = carousel.findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(checkedIndicator(carousel), 1, 4000);
    // The fade runs for 1000 ms and ends on the new picture.
    QTRY_COMPARE_WITH_TIMEOUT(carousel.property("ImageOpacity").toDouble(), 0.0, 2000);
    // With 2000 ms between changes and a fade of 1000 ms, about a second is left in which green
    // stands still for this grab.
    QCOMPARE(pixelOf(&carousel, QPoint(150, 120)), QColor(Qt::green));
}

void TestPictures::carouselOneOrNoPicture()
{
    QTemporaryDir dir;
    KLCarouselImageWindow one;
    one.resize(200, 240);
    one.addImage(solidPng(dir, "r.png", Qt::red, QSize(100, 120)));
    one.startPlay();
    one.show();
    QVERIFY(!one.findChild<QTimer*>()->isActive());
    QCOMPARE(checkedIndicator(one), 0);
    QCOMPARE(pixelOf(&one, QPoint(100, 30)), QColor(Qt::red));

    KLCarouselImageWindow none;
    none.resize(200, 240);
    none.startPlay();
    none.show();
    QVERIFY(indicators(none).isEmpty());
    QVERIFY(!none.findChild<QTimer*>()->isActive());
    // The host's background picture is not registered here: nothing is drawn.
    QVERIFY(pixelOf(&none, QPoint(100, 30)) != QColor(Qt::red));
    none.onImageChangeTimeout();   // harmless without pictures
    // With an empty list index 0 is already out of range, so the slot has to return before it
    // looks anything up. No check follows: reaching the end of the test is the result.
    none.onImageSwitchButtonClicked(0);
    none.onImageTurnDirectionButtonClicked(1);
}

void TestPictures::carouselIndicatorClickFadesOverPrevious()
{
    ThreeColours three;
    KLCarouselImageWindow& carousel = three.carousel;
    carousel.onImageChangeTimeout();   // picture 1 shown
    // The picture fading out is the one before the new index in the list, not the one last shown.
    // Green was on screen, yet the click on 0 fades from (0 + 3 - 1) % 3 = 2, blue.
    indicators(carousel).at(0)->click();
    QCOMPARE(checkedIndicator(carousel), 0);
    carousel.setProperty("ImageOpacity", 1.0);
    QCOMPARE(pixelOf(&carousel, QPoint(150, 120)), QColor(Qt::blue));   // fading out: the last picture
    carousel.setProperty("ImageOpacity", 0.0);
    QCOMPARE(pixelOf(&carousel, QPoint(150, 120)), QColor(Qt::red));
    QVERIFY(carousel.findChild<QTimer*>()->isActive());
}

void TestPictures::carouselTurnButtonsFollowHover()
{
    ThreeColours three(400);
    KLCarouselImageWindow& carousel = three.carousel;
    const QList<QPushButton*> turns = turnButtons(carousel);
    QCOMPARE(turns.size(), 2);
    QPushButton* left = turns.at(0);
    QPushButton* right = turns.at(1);
    // On the first picture hovering brings up just the right button. Unlike the timer, the turn
    // buttons stop at the ends and do not wrap.
    hover(&carousel, true);
    QVERIFY(!left->isVisible());
    QVERIFY(right->isVisible());
    right->click();
    right->click();
    QCOMPARE(checkedIndicator(carousel), 2);
    QVERIFY(left->isVisible());
    QVERIFY(!right->isVisible());
    // click() acts on a hidden button as long as it is enabled, so hiding the button does not
    // guard the end of the list; the slot has to do that itself.
    right->click();   // past the end: ignored
    QCOMPARE(checkedIndicator(carousel), 2);
    left->click();
    QCOMPARE(checkedIndicator(carousel), 1);
    QVERIFY(left->isVisible() && right->isVisible());
    hover(&carousel, false);
    QVERIFY(!left->isVisible());
    QVERIFY(!right->isVisible());
}

void TestPictures::carouselLinksInPixmapModeOnly()
{
    for (const char* scheme : {"https", "http", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
    QPixmap red(40, 40);
    red.fill(Qt::red);
    KLCarouselImageWindow carousel;
    carousel.resize(300, 240);
    carousel.setImageLoadType(KLCarouselImageWindow::LoadFromPixmap);
    carousel.addPixmap(red);
    carousel.addPixmap(red);
    carousel.addPixmap(red);
    // Links belong to pictures by index: picture 0 gets a web address, 1 an empty string and 2 has
    // no entry, so the list of links is shorter than that of the pictures.
    carousel.addImageLinkUrl(QStringLiteral("https://example.org/banner/1"));
    carousel.addImageLinkUrl(QString());
    carousel.startPlay();
    carousel.show();
    QTest::mouseClick(&carousel, Qt::LeftButton, {}, QPoint(150, 200));
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/banner/1"))});
    carousel.onImageChangeTimeout();   // empty link
    QTest::mouseClick(&carousel, Qt::LeftButton, {}, QPoint(150, 200));
    carousel.onImageChangeTimeout();   // no link at all
    QTest::mouseClick(&carousel, Qt::LeftButton, {}, QPoint(150, 200));
    QCOMPARE(m_catcher.opened.size(), 1);

    // A banner link that is no web page is not opened.
    KLCarouselImageWindow local;
    local.setImageLoadType(KLCarouselImageWindow::LoadFromPixmap);
    local.addPixmap(red);
    local.addImageLinkUrl(QStringLiteral("file:///etc/passwd"));
    local.startPlay();
    local.show();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Banner link ignored"));
    QTest::mouseClick(&local, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(m_catcher.opened.size(), 1);

    // In path mode links are not used.
    QTemporaryDir dir;
    KLCarouselImageWindow paths;
    paths.addImage(solidPng(dir, "r.png", Qt::red));
    paths.addImageLinkUrl(QStringLiteral("https://example.org/banner/2"));
    paths.startPlay();
    paths.show();
    QTest::mouseClick(&paths, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(m_catcher.opened.size(), 1);
}

void TestPictures::carouselResetAndTagSize()
{
    QTemporaryDir dir;
    KLCarouselImageWindow carousel;
    carousel.setImageList({solidPng(dir, "r.png", Qt::red), solidPng(dir, "g.png", Qt::green)});
    carousel.startPlay();
    QCOMPARE(indicators(carousel).first()->size(), QSize(10, 10));
    // A new tag size applies to indicators made later. Those already built keep 10 x 10, and the
    // ones rebuilt after the reset have 24 x 6.
    carousel.setTagBtnSize(QSize(24, 6));
    QCOMPARE(indicators(carousel).first()->size(), QSize(10, 10));
    carousel.onImageChangeTimeout();
    carousel.resetBannerInfo();
    QVERIFY(!carousel.findChild<QTimer*>()->isActive());
    // Either of two button groups may be found first, so one of them being empty is enough. The
    // second is looked up just when the first still holds buttons.
    QVERIFY(carousel.findChild<QButtonGroup*>()->buttons().isEmpty()
            || carousel.findChildren<QButtonGroup*>().at(1)->buttons().isEmpty());
    carousel.setImageList({solidPng(dir, "b.png", Qt::blue), solidPng(dir, "r2.png", Qt::red),
                           solidPng(dir, "g2.png", Qt::green)});
    carousel.startPlay();
    // Runs pending deleteLater() calls; without this, old indicators released that way would still
    // be children and be counted with the three new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(indicators(carousel).size(), 3);
    QCOMPARE(indicators(carousel).first()->size(), QSize(24, 6));
    QCOMPARE(checkedIndicator(carousel), 0);
}

void TestPictures::selectItemClickSelectsOnce()
{
    KLPicSelectItem item;
    item.resize(100, 80);
    QSignalSpy changed(&item, &KLPicSelectItem::changeItemCheckStatus);
    QTest::mouseClick(&item, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).value<KLPicSelectItem*>(), &item);
    QCOMPARE(changed.first().at(1).toBool(), true);
    QVERIFY(item.itemIsChecked());
    // A click selects and does not toggle, so the second one emits nothing. setItemChecked()
    // changes the state silently, which lets an owner clear an item without getting a signal back.
    QTest::mouseClick(&item, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    item.setItemChecked(false);
    QVERIFY(!item.itemIsChecked());
    QCOMPARE(changed.count(), 1);
    item.setPicPath(QStringLiteral("/x.png"));
    QCOMPARE(item.getPicPath(), QStringLiteral("/x.png"));
}

void TestPictures::selectItemPaintsOutlineAndMark()
{
    QTemporaryDir dir;
    KLPicSelectItem item;
    item.resize(100, 80);
    item.setPicPath(solidPng(dir, "p.png", Qt::yellow));
    item.show();
    QCOMPARE(pixelOf(&item, QPoint(1, 40)), QColor(Qt::yellow));
    item.setItemChecked(true);
    QCOMPARE(pixelOf(&item, QPoint(1, 40)), QColor(0x00, 0x78, 0xD6));
    // The check mark sits in the middle, 32 x 32.
    QCOMPARE(pixelOf(&item, QPoint(50 - 16 + 4, 40)), QColor(0x00, 0x78, 0xD6));
    // The mark starts at x = 34. The probe at 38 lay inside it, and this one at 30 sees the
    // picture again.
    QCOMPARE(pixelOf(&item, QPoint(50 - 16 - 4, 40)), QColor(Qt::yellow));
    item.setItemChecked(false);
    QCOMPARE(pixelOf(&item, QPoint(1, 40)), QColor(Qt::yellow));

    // A picture that does not load leaves the grey tile.
    item.setPicPath(dir.filePath(QStringLiteral("missing.png")));
    QCOMPARE(pixelOf(&item, QPoint(50, 40)), QColor(0xBC, 0xBC, 0xBC));
}

void TestPictures::oversizedPictureIsRefused()
{
    QTemporaryDir dir;
    // Claims 1.6 thousand million pixels, about 6.4 GB at 4 bytes each. The tile has to look as it
    // does for a missing file.
    const QString huge = claimedPng(dir, 40000, 40000);
    KLPicSelectItem item;
    item.resize(100, 80);
    item.setPicPath(huge);
    item.show();
    QCOMPARE(pixelOf(&item, QPoint(50, 40)), QColor(0xBC, 0xBC, 0xBC));
    KLFontCard card;
    card.setFontThumbnail(huge);
    QVERIFY(card.findChild<QLabel*>(QStringLiteral("labFontPic"))->pixmap(Qt::ReturnByValue).isNull());
    // A picture within the bound still shows.
    const QString fine = solidPng(dir, "fine.png", Qt::green, QSize(300, 100));
    card.setFontThumbnail(fine);
    QVERIFY(!card.findChild<QLabel*>(QStringLiteral("labFontPic"))->pixmap(Qt::ReturnByValue).isNull());
}

void TestPictures::thumbnailShowsPictureAndReportsPath()
{
    QTemporaryDir dir;
    const QString path = solidPng(dir, "my pic (1).png", Qt::red);
    KLPicThumbnail thumb(path, nullptr);
    thumb.resize(120, 100);
    thumb.show();
    QCOMPARE(thumb.objectName(), QStringLiteral("KLPicThumbnail"));
    QCOMPARE(pixelOf(&thumb, QPoint(40, 60)), QColor(Qt::red));
    // The constructor's path is just the picture to show. What getFilePath() and closeWidget
    // report is set separately by setFilePath() and is empty until then.
    QCOMPARE(thumb.getFilePath(), QString());
    auto* close = thumb.findChild<QPushButton*>(QStringLiteral("pushButton"));
    QSignalSpy closed(&thumb, &KLPicThumbnail::closeWidget);
    close->click();
    QCOMPARE(closed.takeFirst().at(0).toString(), QString());
    thumb.setFilePath(QStringLiteral("/user/pictures/rose.png"));
    close->click();
    QCOMPARE(closed.takeFirst().at(0).toString(), QStringLiteral("/user/pictures/rose.png"));
    // The button reports the wish to close and leaves the widget open; taking it away is up to
    // whoever receives the signal.
    QVERIFY(thumb.isVisible());
}

void TestPictures::thumbnailPathCannotAddStyleRules()
{
    // Put unchanged into a quoted url() of a style sheet, the quotes and braces would end the
    // value and add a rule with a red background. So neither the middle nor the corner may be red.
    KLPicThumbnail thumb(QStringLiteral("x.png\");} QWidget{background:#FF0000;} QWidget#widget{border-image:url(\"y.png"),
                         nullptr);
    thumb.resize(120, 100);
    thumb.show();
    QVERIFY(pixelOf(&thumb, QPoint(60, 50)) != QColor(Qt::red));
    QVERIFY(pixelOf(&thumb, QPoint(2, 2)) != QColor(Qt::red));
}

void TestPictures::movieFillsRoundedWidget()
{
    QTemporaryDir dir;
    KLIrregularShapeMovieWG movie;
    QCOMPARE(movie.getRoundedRadis(), 16.0);
    movie.resize(200, 120);
    movie.setFilePath(solidGif(dir, "r.gif", Qt::red));
    movie.show();
    QMovie* player = movie.findChild<QMovie*>();
    QTRY_COMPARE(player->scaledSize(), QSize(200, 120));
    QTRY_COMPARE(pixelOf(&movie, QPoint(100, 60)), QColor(Qt::red));
    // With radius 16 the corner arc is centred on (16, 16), and (1, 1) is about 21 away from that.
    // The next probe, at mid-height near the right edge, checks that the picture fills the full
    // width.
    QCOMPARE(pixelOf(&movie, QPoint(1, 1)).alpha(), 0);     // outside the rounded corner
    QCOMPARE(pixelOf(&movie, QPoint(198, 60)), QColor(Qt::red));

    movie.setFilePath(solidGif(dir, "b.gif", Qt::blue));
    QCOMPARE(movie.getFilePath(), dir.filePath(QStringLiteral("b.gif")));
    QTRY_COMPARE(pixelOf(&movie, QPoint(100, 60)), QColor(Qt::blue));
}

void TestPictures::progressRingClampsAndPaints()
{
    KLCircleProgressBar ring;
    ring.setCurrentProgress(150);
    QCOMPARE(ring.getCurrentProgress(), 100);
    ring.setCurrentProgress(-5);
    QCOMPARE(ring.getCurrentProgress(), 0);
    ring.setCircleWidth(3.5);
    ring.setOuterCircleWidth(7.0);
    QCOMPARE(ring.getCircleWidth(), 3.5);
    QCOMPARE(ring.getOuterCircleWidth(), 7.0);

    ring.resize(200, 200);
    ring.setCurrentProgress(25);
    ring.show();
    // Angles clockwise from 12 o'clock; the ring's centre is (100, 100).
    auto at = [](double degrees, double radius) {
        // For 45 degrees and radius 76 both offsets are about 53.7, which gives (154, 46). The
        // minus on y is there because y grows downwards.
        const double a = qDegreesToRadians(degrees);
        return QPoint(qRound(100 + radius * qSin(a)), qRound(100 - radius * qCos(a)));
    };
    const QImage shot = ring.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // 25 percent is the quarter from 0 to 90 degrees, so 45 lies halfway along it. Radius 76 is
    // the middle of the track from 70 to 82, clear of smoothed edges.
    const QColor arc = shot.pixelColor(at(45, 76));
    QVERIFY2(arc.blue() > 200 && arc.red() < 80, qPrintable(arc.name()));
    QCOMPARE(shot.pixelColor(at(135, 76)), QColor(0xD7, 0xDA, 0xE0));   // track past 3 o'clock
    QCOMPARE(shot.pixelColor(at(315, 76)), QColor(0xD7, 0xDA, 0xE0));   // and before 12
    QCOMPARE(shot.pixelColor(at(225, 60)), QColor(Qt::white));          // the disc, radius 72
    // The outer ring, radii 82 to 100: #BAD4FC at alpha 0x61 over the window.
    const QColor back = shot.pixelColor(0, 0);
    // 0x61 is 97, about 38 percent cover. Over white, red would be 158 + 186 * 97 / 255 = 228.75,
    // so 229. The corner pixel taken as the background is about 141 from the centre, outside the
    // ring.
    const double a = 0x61 / 255.0;
    const QColor expected(qRound(back.red() * (1 - a) + 0xBA * a), qRound(back.green() * (1 - a) + 0xD4 * a),
                          qRound(back.blue() * (1 - a) + 0xFC * a));
    const QColor outer = shot.pixelColor(at(200, 91));
    QVERIFY2(qAbs(outer.red() - expected.red()) <= 2 && qAbs(outer.blue() - expected.blue()) <= 2,
             qPrintable(outer.name() + " " + expected.name()));
    QCOMPARE(shot.pixelColor(at(200, 79)), QColor(0xD7, 0xDA, 0xE0));   // the track, 70..82
    QCOMPARE(shot.pixelColor(at(200, 85)), outer);

    // At 100 the arc reaches 225 degrees as well, and at 0 nothing of it is left, not even where
    // the quarter was.
    ring.setCurrentProgress(100);
    const QColor full = pixelOf(&ring, at(225, 76));
    QVERIFY2(full.blue() > 200 && full.red() < 80, qPrintable(full.name()));
    ring.setCurrentProgress(0);
    QCOMPARE(pixelOf(&ring, at(45, 76)), QColor(0xD7, 0xDA, 0xE0));
}

FERROW_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
