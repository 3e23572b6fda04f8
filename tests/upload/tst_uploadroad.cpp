// A user's road through the upload page in the real window (xvfb): the home
// page's upload entry, a PNG through the open dialog, the edit page, the
// conversion choice, the colour layers, the first-save question, the local
// library and the canvas.
#include "choseconverpageview.h"
#include "filedialoganswer.h"
#include "common.h"
#include "fixtures.h"
#include "framefixture.h"
#include "imagedetailitem.h"
#include "imagedetailwidget.h"
#include "imageeditpageview.h"
#include "imagingtesthelpers.h"
#include "imagefilterpageview.h"
#include "klaccountmanager.h"
#include "klcommondialog.h"
#include "klconfigmanager.h"
#include "klwarningwidget.h"
#include "kltoastex.h"
#include "layerctrlframe.h"
#include "layerctrlframeitem.h"
#include "layerlistbutton.h"
#include "qmlregistration.h"
#include "segmentationservice.h"
#include "clipitem.h"
#include "uploadcanvasview.h"
#include "uploadstylebutton.h"
#include "testmain.h"
#include "uploadroadhelpers.h"
#include "uploaddbmanager.h"
#include "tabbuttons.h"
#include "uploadlayerpageview.h"
#include "uploadpagewindow.h"
#include "uploadpageview.h"
#include "webtest.h"

#include <QButtonGroup>
#include <QMimeData>
#include <QPainter>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QWebEngineView>

using namespace FrameFixture;
using namespace WebTest;
using namespace UploadRoad;

namespace {

QWebEngineView* mainPageView()
{
    for (QWebEngineView* view : window()->findChildren<QWebEngineView*>()) {
        if (view->url().toString().contains(QLatin1String("page=MainPage")))
            return view;
    }
    return nullptr;
}


// Four shapes in four colours on white, 2000 pixels square, as a drawing
// program paints them: a red rectangle, a blue circle, a green triangle and
// an orange ellipse, with their centres.
QImage fourShapes(QList<QPoint>* centres)
{
    QImage image(2000, 2000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#e53935"));
    painter.drawRect(150, 150, 600, 500);
    painter.setBrush(QColor("#1e88e5"));
    painter.drawEllipse(QPointF(1400, 400), 250, 250);
    painter.setBrush(QColor("#43a047"));
    painter.drawPolygon(QPolygonF({QPointF(450, 850), QPointF(150, 1350), QPointF(750, 1350)}));
    painter.setBrush(QColor("#fb8c00"));
    painter.drawEllipse(QPointF(1400, 1200), 350, 225);
    *centres = {QPoint(450, 400), QPoint(1400, 400), QPoint(450, 1200), QPoint(1400, 1200)};
    return image;
}

constexpr double kUnitsPerCm = 28.35;

// Whether the box lies on the 30.5 cm mat counted from the canvas origin:
// its corner and its far corner.
bool onTheMat(const QRectF& box)
{
    const double side = 30.5 * kUnitsPerCm + 0.5;
    return box.left() >= -0.5 && box.top() >= -0.5 && box.right() <= side && box.bottom() <= side;
}

QString inCm(const QRectF& box)
{
    return QStringLiteral("%1, %2 to %3, %4 cm")
        .arg(box.left() / kUnitsPerCm)
        .arg(box.top() / kUnitsPerCm)
        .arg(box.right() / kUnitsPerCm)
        .arg(box.bottom() / kUnitsPerCm);
}

// Upload image with the file picked in the file dialog, past the editing page
// to the conversion page, once its conversions are there.
bool convertedFromFile(const QString& file, UploadPageWindow** shown)
{
    window()->showUploadView(0);
    UploadPageWindow* wizard = window()->uploadWindow();
    *shown = wizard;
    auto until = [](const std::function<bool()>& done, int ms = 20000) { return QTest::qWaitFor(done, ms); };
    if (!until([wizard] { return wizard->isVisible() && wizard->pageStack()->currentWidget() == wizard->libraryPage(); }))
        return false;
    UploadRoad::onNextModal<QFileDialog>([file](QFileDialog* dialog) { acceptFileDialogWith(dialog, file); });
    click(wizard->libraryPage()->uploadBox()->findChild<QPushButton*>("FIRST_BTN"));
    if (!until([wizard] { return wizard->editPage() && wizard->pageStack()->currentWidget() == wizard->editPage(); }))
        return false;
    click(wizard->nextButton());
    return until([wizard] { return wizard->converPage() && wizard->converPage()->isVisible(); })
        && until([wizard] { return wizard->nextButton()->isEnabled(); }, 120000);
}

// Answers the first-save question, when it comes, with this computer.
void keepOnThisComputerIfAsked()
{
    if (!Kalvo::KLConfigManager::instance()->isFirstUpload())
        return;
    UploadRoad::onNextModal<Kalvo::KLCommonDialog>([](Kalvo::KLCommonDialog* dialog) {
        QRadioButton* local = dialog->findChildren<QRadioButton*>().at(0);
        QTest::mouseClick(local, Qt::LeftButton, Qt::NoModifier, QPoint(10, local->height() / 2));
        QPushButton* confirm = dialog->findChild<QPushButton*>("FIRST_BTN_SMALL");
        QTest::mouseClick(confirm, Qt::LeftButton, Qt::NoModifier, confirm->rect().center());
    });
}

// Saved on this computer when asked, the wizard's drawing lands on the
// canvas as its last element.
bool landedOnCanvas(UploadPageWindow* wizard, ELEMENT_DATA* landed)
{
    keepOnThisComputerIfAsked();
    const int designBefore = design()->getShownElementDataList().size();
    click(wizard->nextButton());
    if (!QTest::qWaitFor([] { return window()->currentPage() == int(KLMainWindow::Page_Canvas); }, 20000)
        || !QTest::qWaitFor([designBefore] { return design()->getShownElementDataList().size() > designBefore; },
                            20000))
        return false;
    *landed = design()->getShownElementDataList().last();
    return true;
}

// The texts of the toasts shown.
QStringList toastTexts()
{
    QStringList texts;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* toast = qobject_cast<Kalvo::KLToastEx*>(widget);
        if (!toast || !toast->isVisible())
            continue;
        for (QLabel* label : toast->findChildren<QLabel*>())
            texts << label->text();
    }
    return texts;
}
}

class TestUploadRoad : public QObject
{
    Q_OBJECT
private:
    QTranslator m_translator;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
        QCoreApplication::installTranslator(&m_translator);
        useBuiltWebFolder();
        QFile styleSheet(QStringLiteral(":/ui_style/cut.qss"));
        QVERIFY(styleSheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromLatin1(styleSheet.readAll()));
        Kalvo::registerQmlTypes();
        qApp->setQuitOnLastWindowClosed(false);
        UploadDBManager::instance()->init();
        startFrame();
        // A multi-colour save asks for a signed-in user, also for the local library.
        Kalvo::KLAccountManager::Instance()->setAccountToken("upload-road");
        Kalvo::KLAccountManager::Instance()->setLoginState(true);
    }

    void droppedPhotoWithTheAutomaticCutOut()
    {
        SegmentationService service;
        QVERIFY(service.start());
        service.polls.append(json(pollReply("1", service.resultUrl())));
        const QString photo = Fixtures::writeImage(m_dir.path(), "Portrait.png", Fixtures::makeImage(QSize(90, 60)));
        window()->showUploadView(0);
        UploadPageWindow* wizard = window()->uploadWindow();
        QTRY_VERIFY(wizard->isVisible());
        QCOMPARE(wizard->pageStack()->currentWidget(), wizard->libraryPage());

        // The picture is dropped on the upload box.
        UploadPageView* box = wizard->libraryPage()->uploadBox();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(photo)});
        const QPoint inside = box->rect().center();
        QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        QTRY_VERIFY_WITH_TIMEOUT(wizard->editPage() && wizard->editPage()->isVisible(), 20000);
        ImageEditPageView* edit = wizard->editPage();
        QTRY_VERIFY(edit->canvas()->isVisible());
        const QImage loaded = edit->canvas()->imageData().curImage;

        // The automatic cut-out: the service's picture replaces the photo.
        click(edit->clipItem()->buttons().at(Manual_Auto));
        QTRY_VERIFY_WITH_TIMEOUT(edit->hasCutOutResult(), 20000);
        QCOMPARE(edit->canvas()->imageData().curImage.size(), QSize(30, 20));
        QCOMPARE(service.count(kTaskPath), 1);
        click(edit->undoButton());
        QCOMPARE(edit->canvas()->imageData().curImage, loaded);
        click(edit->redoButton());
        QCOMPARE(edit->canvas()->imageData().curImage.size(), QSize(30, 20));

        // Off and on again: the stored result, no second request.
        click(edit->clipItem()->buttons().at(Manual_Auto));
        QCOMPARE(edit->canvas()->imageData().curImage, loaded);
        click(edit->clipItem()->buttons().at(Manual_Auto));
        QCOMPARE(edit->canvas()->imageData().curImage.size(), QSize(30, 20));
        QCOMPARE(service.count(kTaskPath), 1);
        QCOMPARE(service.count("/result.png"), 1);

        // Leaving with edits asks first; confirmed, the library shows again.
        click(wizard->cancelButton());
        KLWarningWidget* warning = nullptr;
        QTRY_VERIFY((warning = window()->findChild<KLWarningWidget*>()) && warning->isVisible());
        emit warning->sig_ok();
        QTRY_COMPARE(wizard->pageStack()->currentWidget(), wizard->libraryPage());
        warning->close();
    }

    void photoThroughLayersIntoTheLocalLibraryAndTheCanvas()
    {
        const QString photo = Fixtures::writeImage(
            m_dir.path(), "Garden.png", Fixtures::makeImage(QSize(240, 160), QColor("#40a0e0"), QColor("#e04040")));
        QWebEngineView* home = mainPageView();
        QVERIFY(home);
        QTRY_VERIFY_WITH_TIMEOUT(js(home, "!!document.querySelector('[data-action=upload]')").toBool(), 20000);
        QVERIFY(js(home, "document.querySelector('[data-action=upload]').click(), true").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(window()->uploadWindow() && window()->uploadWindow()->isVisible(), 20000);
        UploadPageWindow* wizard = window()->uploadWindow();

        // The library's box opens the file dialog; the PNG is chosen there.
        onNextModal<QFileDialog>([photo](QFileDialog* dialog) { acceptFileDialogWith(dialog, photo); });
        click(wizard->libraryPage()->uploadBox()->findChild<QPushButton*>("FIRST_BTN"));
        QTRY_VERIFY_WITH_TIMEOUT(wizard->editPage() && wizard->pageStack()->currentWidget() == wizard->editPage(),
                                 20000);
        QTRY_VERIFY(wizard->nextButton()->isVisible());

        // Editing done: the conversion choice previews the layers.
        click(wizard->nextButton());
        QTRY_VERIFY_WITH_TIMEOUT(wizard->converPage() && wizard->converPage()->isVisible(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(wizard->nextButton()->isEnabled(), 30000);
        QVERIFY(wizard->converPage()->isLayerConverChecked());
        click(wizard->nextButton());

        // The variants arrive as buttons; the second is chosen and shows its layers.
        QTRY_VERIFY_WITH_TIMEOUT(wizard->layerPage() && wizard->layerPage()->isVisible(), 20000);
        UploadLayerPageView* layers = wizard->layerPage();
        QTRY_VERIFY_WITH_TIMEOUT(layers->variantButtons().size() >= 3, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!layers->loadingFrame()->isVisible(), 60000);
        click(layers->variantButtons().at(1));
        QCOMPARE(layers->currentImageData().layers, 2);
        QTRY_COMPARE_WITH_TIMEOUT(layers->layerButtonGroup()->buttons().size(), 2 + 2, 20000);

        // Confirm: the first save asks where; this computer it is.
        const int designBefore = design()->getShownElementDataList().size();
        onNextModal<Kalvo::KLCommonDialog>([](Kalvo::KLCommonDialog* dialog) {
            QRadioButton* local = dialog->findChildren<QRadioButton*>().at(0);
            QTest::mouseClick(local, Qt::LeftButton, Qt::NoModifier, QPoint(10, local->height() / 2));
            QPushButton* confirm = dialog->findChild<QPushButton*>("FIRST_BTN_SMALL");
            QTest::mouseClick(confirm, Qt::LeftButton, Qt::NoModifier, confirm->rect().center());
        });
        click(wizard->nextButton());
        QTRY_COMPARE_WITH_TIMEOUT(UploadDBManager::instance()->queryImageCount(), 1, 20000);
        QVERIFY(!Kalvo::KLConfigManager::instance()->isFirstUpload());
        QCOMPARE(Kalvo::KLConfigManager::instance()->uploadSetting(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(window()->currentPage(), int(KLMainWindow::Page_Canvas), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(design()->getShownElementDataList().size() > designBefore, 20000);

        // Back on the upload page the image is listed and goes to the canvas again.
        window()->showUploadView(-1);
        QTRY_VERIFY(wizard->isVisible());
        QCOMPARE(wizard->pageStack()->currentWidget(), wizard->libraryPage());
        const QList<ImageDetailItem*> cards = wizard->libraryPage()->localCards();
        QCOMPARE(cards.size(), 1);
        QCOMPARE(cards.first()->imageInfo().name, QString("Garden"));
        const int listedBefore = design()->getShownElementDataList().size();
        click(cards.first()->addButton());
        QTRY_VERIFY_WITH_TIMEOUT(design()->getShownElementDataList().size() > listedBefore, 20000);
        // The canvas's answer comes back to the library before anything else goes on.
        ImageFilterPageView* library = wizard->libraryPage();
        QTRY_VERIFY_WITH_TIMEOUT(!library->awaitsCanvasAnswer(), 20000);
        QTRY_VERIFY(library->pageToast() && library->pageToast()->isVisible());
        QVERIFY(!library->pageToast()->isError());

        // A click on the card opens its details over the window, one popup at a time.
        click(cards.first());
        ImageDetailWidget* popup = library->detailWidget();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->parentWidget(), window()->contentFrame());
        QVERIFY(window()->isMaskLayerShown());
        QCOMPARE(popup->nameLabel()->text(), QString("Garden"));
        QTest::mouseClick(cards.first(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(window()->contentFrame()->findChildren<ImageDetailWidget*>().size(), 1);
        const int detailBefore = design()->getShownElementDataList().size();
        click(popup->addButton());
        QTRY_VERIFY(!library->detailWidget());
        QVERIFY(!window()->isMaskLayerShown());
        QTRY_VERIFY_WITH_TIMEOUT(design()->getShownElementDataList().size() > detailBefore, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!library->awaitsCanvasAnswer(), 20000);
    }

    // A 2,000-pixel drawing of four coloured shapes as one layer: every shape
    // is in the layer, and it lands on the canvas fitted to the 30.5 cm mat
    // in its own proportions, with no warning that it is too large.
    void bigDrawingAsOneLayerLandsOnTheMat()
    {
        Common::Instance()->useBuiltInBasePlates(QStringLiteral("T7"));
        QList<QPoint> centres;
        const QString drawing = Fixtures::writeImage(m_dir.path(), "Shapes.png", fourShapes(&centres));
        UploadPageWindow* wizard = nullptr;
        QVERIFY(convertedFromFile(drawing, &wizard));
        click(wizard->nextButton());

        // The single-layer tab: all four shapes are ink, the paper is not.
        QTRY_VERIFY_WITH_TIMEOUT(wizard->layerPage() && wizard->layerPage()->isVisible(), 20000);
        UploadLayerPageView* layers = wizard->layerPage();
        click(layers->tabButtons()->buttons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!layers->singleImageData().curImage.isNull(), 120000);
        const QImage single = layers->singleImageData().curImage;
        QCOMPARE(single.size(), QSize(2000, 2000));
        const QStringList names{"red rectangle", "blue circle", "green triangle", "orange ellipse"};
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(qAlpha(single.pixel(centres.at(i))) > 128, qPrintable(names.at(i) + " is missing"));
        QCOMPARE(qAlpha(single.pixel(1000, 1900)), 0);

        // Saved on this computer, it lands on the canvas.
        ELEMENT_DATA landed;
        QVERIFY(landedOnCanvas(wizard, &landed));
        QCOMPARE(landed.attributes.value("name"), QString("Shapes"));
        // The shapes span 1,600 by 1,275 pixels.
        const QSizeF cm = landed.boundRect.size() / 28.35;
        QVERIFY2(cm.width() <= 30.51 && cm.width() > 30.4 && qAbs(cm.height() - 30.5 * 1275 / 1600) < 0.2,
                 qPrintable(QString("%1 x %2 cm").arg(cm.width()).arg(cm.height())));
        LayerCtrlFrameItem* row = nullptr;
        QTRY_VERIFY((row = design()->layerPanel()->item(landed.attributes.value("id"))));
        QVERIFY(!row->isWarnVisible());
        Common::Instance()->setBasePlateData({});
    }

    // A drawing of four colours (white paper, light orange, red, blue,
    // edges smoothed) is offered as four layers, the paper's one of them, as
    // the page counts layers; not one for each blend of its edges. Made, it
    // lands on the canvas within the 30.5 cm mat.
    void fourColourDrawingTakesFourLayersAndLandsOnTheMat()
    {
        Common::Instance()->useBuiltInBasePlates(QStringLiteral("T7"));
        const QString drawing =
            Fixtures::writeImage(m_dir.path(), "FourColours.png", ImagingTest::fourColourDrawing(2000));
        UploadPageWindow* wizard = nullptr;
        QVERIFY(convertedFromFile(drawing, &wizard));
        QCOMPARE(wizard->converPage()->currentImageData().color.split(';').size(), 4);
        click(wizard->nextButton());

        // Every variant arrives; the four-colour one is the one marked.
        QTRY_VERIFY_WITH_TIMEOUT(wizard->layerPage() && wizard->layerPage()->isVisible(), 20000);
        UploadLayerPageView* layers = wizard->layerPage();
        QTRY_VERIFY_WITH_TIMEOUT(layers->variantButtons().size() == 9 && !layers->loadingFrame()->isVisible(),
                                 120000);
        auto* marked = qobject_cast<LayerListButton*>(layers->variantButtons().at(3));
        QVERIFY(marked);
        QTRY_VERIFY(marked->isChecked());
        QCOMPARE(marked->number(), 4);
        QCOMPARE(layers->currentImageData().layers, 4);
        QCOMPARE(layers->currentImageData().color.split(';').size(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(layers->layerButtonGroup()->buttons().size(), 2 + 4, 20000);

        ELEMENT_DATA landed;
        QVERIFY(landedOnCanvas(wizard, &landed));
        QCOMPARE(landed.attributes.value("name"), QString("FourColours"));
        QVERIFY2(onTheMat(landed.boundRect), qPrintable(inCm(landed.boundRect)));
        QVERIFY(landed.boundRect.width() / kUnitsPerCm > 30.4);
        Common::Instance()->setBasePlateData({});
    }

    // An SVG file of absurd size goes to the canvas fitted within the mat;
    // one whose picture is refused on load (2,147,483,647 pixels square) is
    // not added, and the design window says so.
    void absurdSvgFileIsFittedOrRefused_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("fitted");
        QTest::newRow("path 1e30 square") << "<path d='M0 0L1e30 0L1e30 1e30L0 1e30Z' fill='#202020'/>" << true;
        QTest::newRow("path 1e38 by 1") << "<path d='M0 0L1e38 0L1e38 1L0 1Z' fill='#202020'/>" << true;
        QTest::newRow("picture declaring 2147483647 square")
            << QStringLiteral("<image width='2147483647' height='2147483647' "
                              "xmlns:xlink='http://www.w3.org/1999/xlink' xlink:href='data:image/png;base64,%1'/>")
                   .arg(QString::fromLatin1(ImagingTest::pngHeaderOnly(2147483647u, 2147483647u).toBase64()))
            << false;
    }
    void absurdSvgFileIsFittedOrRefused()
    {
        QFETCH(QString, body);
        QFETCH(bool, fitted);
        Common::Instance()->useBuiltInBasePlates(QStringLiteral("T7"));
        const QString file =
            m_dir.filePath(QStringLiteral("Absurd-%1.svg").arg(QString::fromLatin1(QTest::currentDataTag()).remove(' ')));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>" + body + "</svg>").toUtf8());
        out.close();
        window()->showUploadView(0);
        UploadPageWindow* wizard = window()->uploadWindow();
        QTRY_VERIFY(wizard->isVisible());
        QTRY_COMPARE(wizard->pageStack()->currentWidget(), wizard->libraryPage());
        keepOnThisComputerIfAsked();
        const int designBefore = design()->getShownElementDataList().size();
        onNextModal<QFileDialog>([file](QFileDialog* dialog) { acceptFileDialogWith(dialog, file); });
        click(wizard->libraryPage()->uploadBox()->findChild<QPushButton*>("FIRST_BTN"));
        QTRY_COMPARE_WITH_TIMEOUT(window()->currentPage(), int(KLMainWindow::Page_Canvas), 20000);
        if (fitted) {
            QTRY_VERIFY_WITH_TIMEOUT(design()->getShownElementDataList().size() > designBefore, 20000);
            const QRectF box = design()->getShownElementDataList().last().boundRect;
            QVERIFY2(onTheMat(box), qPrintable(inCm(box)));
            QVERIFY2(qAbs(box.width() / kUnitsPerCm - 30.5) < 0.01, qPrintable(inCm(box)));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(toastTexts().contains(View_MainWindow::tr("cut_AddError")), 20000);
            QCOMPARE(design()->getShownElementDataList().size(), designBefore);
        }
        Common::Instance()->setBasePlateData({});
    }
};

FERROW_TEST_MAIN(TestUploadRoad)
#include "tst_uploadroad.moc"
