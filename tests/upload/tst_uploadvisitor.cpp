// A visitor's road through the upload page in the real window (xvfb): a
// library card added with its "+" before any design was open, then a real
// photograph picked from the home page's "Upload image", turned into colour
// layers, kept "On this computer" at the first save and shown on the canvas
// as filled layers. Beside the home page the wizard has the window's width.
#include "choseconverpageview.h"
#include "editorview.h"
#include "filedialoganswer.h"
#include "fileutil.h"
#include "fixtures.h"
#include "framefixture.h"
#include "imagedetailitem.h"
#include "imageeditpageview.h"
#include "imagefilterpageview.h"
#include "klaccountmanager.h"
#include "klcommondialog.h"
#include "klconfigmanager.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "layerlistbutton.h"
#include "qmlregistration.h"
#include "testmain.h"
#include "uploadroadhelpers.h"
#include "toolbaritem.h"
#include "uploadcanvasview.h"
#include "uploaddbmanager.h"
#include "uploadlayerpageview.h"
#include "uploadpageview.h"
#include "uploadpagewindow.h"
#include "uploadwarningwidget.h"
#include "webtest.h"
#include "windowtabbutton.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QWebEngineView>

using namespace FrameFixture;
using namespace WebTest;
using namespace UploadRoad;

namespace {

// Pixels of the grab darker than grey 100, and lighter than 240.
int darkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return n;
}

bool tealIn(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > 150 && c.blue() > 150 && c.red() < 100)
                return true;
        }
    }
    return false;
}

// The home page's view is shown: its "Upload image" can be clicked.
bool homeViewShown()
{
    return homePage() && homePage()->isVisible()
        && js(homePage(), QStringLiteral("!document.querySelector('section.home').hidden")).toBool();
}

// The wizard is shown and has the whole width of the window's content.
bool wizardHasTheWidth()
{
    UploadPageWindow* wizard = window()->uploadWindow();
    QWidget* stack = window()->pageStack();
    return wizard && wizard->isVisible() && stack->parentWidget()
        && stack->width() == stack->parentWidget()->width();
}

// The shown entry of the menu with the text.
KLPushButton* shownEntry(QWidget* menu, const QString& text)
{
    for (KLPushButton* entry : menu->findChildren<KLPushButton*>()) {
        if (menu->isVisible() && entry->isVisible() && entry->text() == text)
            return entry;
    }
    return nullptr;
}

// The shape leaves of the records, depth first.
QList<ELEMENT_DATA> leaves(const QList<ELEMENT_DATA>& records)
{
    QList<ELEMENT_DATA> out;
    for (const ELEMENT_DATA& record : records) {
        if (record.children.isEmpty())
            out.append(record);
        else
            out.append(leaves(record.children));
    }
    return out;
}

}

class TestUploadVisitor : public QObject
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
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        startFrame();
    }

    // A picture of the local library goes to the design from its card's
    // "+", and the page says so, also when no design was open yet.
    void libraryPlusAddsAndSaysSo()
    {
        const QString folder = FileUtil::getAppdataDir() + "/upload/svg_cache";
        QDir().mkpath(folder);
        const QString id(32, QChar('b'));
        const QString svg = Fixtures::writeText(folder, id + ".svg",
                                                Fixtures::svgDocument(Fixtures::svgRect(5, 5, 40, 30, "#2080c0"), 60, 40));
        SourceImageInfo info;
        info.id = id;
        info.materialFileKey = svg;
        info.name = "Kept";
        info.thumbnailFileUrl = Fixtures::writeImage(folder, id + "_thumb.png", Fixtures::makeImage(QSize(60, 40)));
        info.updateTime = "2026-12-01 10:00:00.000";
        info.userId = -1;
        QVERIFY(UploadDBManager::instance()->insertImage(info));

        window()->showUploadView(0);
        UploadPageWindow* wizard = window()->uploadWindow();
        QTRY_VERIFY(wizard->isVisible());
        ImageFilterPageView* library = wizard->libraryPage();
        QTRY_COMPARE(library->localCards().size(), 1);
        click(library->localCards().first()->addButton());
        QTRY_VERIFY_WITH_TIMEOUT(design() && !design()->getShownElementDataList().isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(library->pageToast() && library->pageToast()->isVisible(), 20000);
        QCOMPARE(library->lastToast(), ImageFilterPageView::tr("cut_AddToCanvasSuccess"));
        QVERIFY(!library->pageToast()->isError());
        QVERIFY(UploadDBManager::instance()->deleteImage(id));
    }

    void visitorPhotoThroughLayersToTheCanvas()
    {
        auto* config = Kalvo::KLConfigManager::instance();
        QVERIFY(config->isFirstUpload());
        window()->resize(1180, 800);
        QTest::mouseClick(window()->tabButton(0), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(window()->currentPage(), int(KLMainWindow::Page_Main), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(homeViewShown(), 20000);
        QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"upload\"]")));
        QTRY_VERIFY_WITH_TIMEOUT(wizardHasTheWidth(), 20000);
        UploadPageWindow* wizard = window()->uploadWindow();
        QSignalSpy signIn(wizard, &UploadPageWindow::loginFromInvalidLogin);

        // The photograph, through the library box's file dialog.
        const QString photo = FERROW_TEST_DATA "/tabbycat.jpg";
        onNextModal<QFileDialog>([photo](QFileDialog* dialog) { acceptFileDialogWith(dialog, photo); });
        click(wizard->libraryPage()->uploadBox()->findChild<QPushButton*>("FIRST_BTN"));
        QTRY_VERIFY_WITH_TIMEOUT(wizard->editPage() && wizard->pageStack()->currentWidget() == wizard->editPage(),
                                 20000);

        // The edit canvas shows "View original" whole, clear of the tool strip.
        ImageEditPageView* edit = wizard->editPage();
        QPushButton* original = edit->canvas()->originalButton();
        QTRY_VERIFY(original->isVisible());
        QVERIFY(original->width() >= original->fontMetrics().horizontalAdvance(original->text())
                                         + original->iconSize().width() + 24);
        const QRect shown(original->mapTo(edit, QPoint(0, 0)), original->size());
        QVERIFY(edit->canvas()->geometry().contains(shown.center()));
        QVERIFY(shown.right() < edit->clipItem()->mapTo(edit, QPoint(0, 0)).x());

        // The conversion question is dark on a white page.
        QTRY_VERIFY(wizard->nextButton()->isVisible());
        click(wizard->nextButton());
        QTRY_VERIFY_WITH_TIMEOUT(wizard->converPage() && wizard->converPage()->isVisible(), 20000);
        auto* title = wizard->converPage()->findChild<QLabel*>("UPLOAD_CONVER_TITLE");
        QVERIFY(title);
        const QImage page = wizard->converPage()->grab().toImage();
        QCOMPARE(qGray(page.pixel(4, 4)), 255);
        QVERIFY(darkPixels(title->grab().toImage()) > 20);
        QTRY_VERIFY_WITH_TIMEOUT(wizard->nextButton()->isEnabled(), 30000);
        click(wizard->nextButton());

        // The variants arrive; the one of the picture shown is marked.
        QTRY_VERIFY_WITH_TIMEOUT(wizard->layerPage() && wizard->layerPage()->isVisible(), 20000);
        UploadLayerPageView* layers = wizard->layerPage();
        QTRY_VERIFY_WITH_TIMEOUT(layers->variantButtons().size() == 9 && !layers->loadingFrame()->isVisible(), 60000);
        // the layers' canvas has the room the list beside it leaves
        QVERIFY2(layers->canvasView()->width() >= 600, qPrintable(QString::number(layers->canvasView()->width())));
        auto* marked = qobject_cast<LayerListButton*>(layers->variantButtons().at(8));
        QVERIFY(marked->isChecked());
        QCOMPARE(layers->currentImageData().layers, 9);
        QCOMPARE(layers->currentImageData().color, marked->imageData().color);

        // Upload: the first save asks where; "On this computer" is marked
        // and is kept there without an account.
        bool markDrawn = false;
        onNextModal<Kalvo::KLCommonDialog>([&markDrawn](Kalvo::KLCommonDialog* dialog) {
            QRadioButton* local = dialog->findChildren<QRadioButton*>().at(0);
            markDrawn = local->isChecked() && tealIn(local->grab(QRect(0, 0, 24, local->height())).toImage());
            QPushButton* confirm = dialog->findChild<QPushButton*>("FIRST_BTN_SMALL");
            QTest::mouseClick(confirm, Qt::LeftButton, Qt::NoModifier, confirm->rect().center());
        });
        click(wizard->nextButton());
        QTRY_COMPARE_WITH_TIMEOUT(UploadDBManager::instance()->queryImageCount(), 1, 20000);
        QVERIFY(markDrawn);
        QCOMPARE(signIn.size(), 0);
        QCOMPARE(config->uploadSetting(), 0);

        // On the canvas the layers are cuts filled in their colours, lightest
        // first, as the picture looks.
        QTRY_COMPARE_WITH_TIMEOUT(window()->currentPage(), int(KLMainWindow::Page_Canvas), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(design()->getShownElementDataList().size() >= 2, 20000);
        const QList<ELEMENT_DATA> cuts = leaves({design()->getShownElementDataList().last()});
        QCOMPARE(cuts.size(), 9);
        for (const ELEMENT_DATA& cut : cuts) {
            QCOMPARE(cut.attributes.value("ctype"), QString("_ct_jc"));
            QCOMPARE(cut.attributes.value("fill-opacity"), QString("1"));
            const QColor fill(cut.attributes.value("fill"));
            QVERIFY2(fill.red() > fill.blue(), qPrintable(cut.attributes.value("fill")));
        }

        // The toolbar's cut-type menu opens on a click over the new layers and
        // the window takes the clicks after it: Draw makes them pen lines.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!QWidget::mouseGrabber());
        ToolBarItem* operate = nullptr;
        for (ToolBarItem* item : design()->findChildren<ToolBarItem*>()) {
            if (item->cutTypeButton() && item->optMenu())
                operate = item;
        }
        QVERIFY(operate);
        click(operate->cutTypeButton());
        QTRY_VERIFY_WITH_TIMEOUT(shownEntry(operate->optMenu(), ToolBarItem::tr("cut_pen")), 20000);
        click(shownEntry(operate->optMenu(), ToolBarItem::tr("cut_pen")));
        QTRY_VERIFY(!operate->optMenu()->isVisible());
        QTRY_COMPARE(operate->cutTypeButton()->property("cType").toString(), QString("_ct_hb"));
        for (const ELEMENT_DATA& cut : leaves({design()->getShownElementDataList().last()}))
            QCOMPARE(cut.attributes.value("ctype"), QString("_ct_hb"));

        // The Homepage tab shows the wizard again, as wide as before.
        QTest::mouseClick(window()->tabButton(0), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(window()->currentPage(), int(KLMainWindow::Page_Upload), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(wizardHasTheWidth(), 20000);
    }
};

FERROW_TEST_MAIN(TestUploadVisitor)
#include "tst_uploadvisitor.moc"
