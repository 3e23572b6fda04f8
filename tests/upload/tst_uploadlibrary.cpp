/*
 * Tests the picture library, from the reader of list replies to the cards, toasts, warnings and
 * detail popups of the page. A local HTTP server and a database in a temporary folder stand behind
 * the view. The server's list responder looks into m_pages when a request arrives, so a test
 * scripts the cloud by filling that list before it builds a view or asks for the next page.
 * Replies come through the event loop, which is why results are polled with QTRY macros. Hosts and
 * login state live in singletons: tests put changed hosts back, and init() signs in again before
 * each test.
 */
#include "fileutil.h"
#include "fixtures.h"
#include "httptestserver.h"
#include "imagedetailitem.h"
#include "imagedetailwidget.h"
#include "imagefilterpageview.h"
#include "cglobalnotifycenter.h"
#include "uploadpageview.h"
#include "uploadwarningwidget.h"
#include "klaccountmanager.h"
#include "common.h"
#include "klconfigmanager.h"
#include "klwarningwidget.h"
#include "imagingtesthelpers.h"
#include "testmain.h"
#include "uploaddbmanager.h"
#include "uploadreplies.h"

#include <QApplication>
#include <QBuffer>
#include <QtEndian>
#include <zlib.h>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>

namespace {

// An entry as the list service sends it. The name defaults to "image a" for id "a", and the
// thumbnail address is a path without a host.
QJsonObject image(const QString& id, const QString& name = QString())
{
    return {{"id", id}, {"name", name.isEmpty() ? "image " + id : name}, {"materialFileKey", "key-" + id},
            {"thumbnailFileUrl", "/thumb/" + id + ".png"}, {"userId", 7}};
}

// The total is set apart from the list, so a test can claim 4 pictures while sending 2 and see
// which number the view uses.
QJsonObject page(const QJsonArray& list, int total, bool empty = false)
{
    return {{"ok", true}, {"data", QJsonObject{{"emptyFlag", empty}, {"list", list}, {"total", total}, {"pages", 3}}}};
}

SourceImageInfo localRecord(int n)
{
    SourceImageInfo info;
    // Padded to 32 characters: record 7 gets 31 zeros and a 7. That matches the length of the ids
    // used for cached files in the delete test.
    info.id = QString::number(n).rightJustified(32, QLatin1Char('0'));
    info.name = QStringLiteral("local %1").arg(n);
    // n becomes the two-digit seconds, so a higher n is a later record. It must stay below 60 to
    // give a valid time.
    info.updateTime = QStringLiteral("2026-01-01 10:00:%1.000").arg(n, 2, 10, QLatin1Char('0'));
    return info;
}

// A PNG that declares its size and holds no pixels.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    // The chunk starts with its type because the checksum covers type and data together, but not
    // the length field in front.
    QByteArray chunk("IHDR");
    char size[8];
    // PNG stores its numbers with the high byte first, whatever the byte order of the machine.
    qToBigEndian(width, size);
    qToBigEndian(height, size + 4);
    chunk.append(size, 8);
    // The explicit length is needed: the literal contains zero bytes, and without it the text
    // would end at the first of them.
    chunk.append("\x08\x06\x00\x00\x00", 5);
    char length[4];
    // The length counts the data alone: 4 bytes of width, 4 of height and the 5 above make 13. The
    // type is not included.
    qToBigEndian(quint32(13), length);
    char crc[4];
    // The checksum must be right, or a reader could refuse the file for damage before it ever
    // looks at the size.
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size()))), crc);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(length, 4) + chunk + QByteArray(crc, 4);
}

// Keeps the order of the cards, so comparing the lists checks position as well as presence.
QStringList ids(const QList<ImageDetailItem*>& cards)
{
    QStringList out;
    for (ImageDetailItem* card : cards)
        out << card->imageInfo().id;
    return out;
}

}

class TestUploadLibrary : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    HttpTestServer m_server;
    QList<QJsonObject> m_pages;   // reply per page number, from 1

    // Counts list queries only, because thumbnails and deletes go to the same server and arrive at
    // times the tests do not control.
    int listRequests() const
    {
        int n = 0;
        for (const auto& request : m_server.requests())
            n += request.path == "/userImage/queryPage" ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        // The lambda reads m_pages at request time, so a list replaced in the middle of a test
        // applies from the next request on.
        m_server.setResponder("POST", "/userImage/queryPage", [this](const HttpTestServer::Request& request) {
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            const int number = body.value("pageNum").toInt();
            HttpTestServer::Reply reply;
            // Page numbers start at 1 and list indexes at 0. A page beyond the scripted ones gets
            // the empty page, so running past the end needs no entry of its own.
            reply.body = QJsonDocument(m_pages.value(number - 1, page({}, 0, true))).toJson();
            return reply;
        });
        Kalvo::KLConfigManager::instance()->setHost("api", m_server.baseUrl());
        // A database file in the temporary folder keeps the test's records apart from a real
        // library.
        UploadDBManager::instance()->initAt(m_dir.filePath("library.db"));
    }
    // Runs before each test function and each data row. It brings back the signed-in state that
    // some tests switch off, and clears the request log so that counts start at 0.
    void init()
    {
        m_server.clearRequests();
        m_pages.clear();
        Kalvo::KLAccountManager::Instance()->setAccountToken("t");
        Kalvo::KLAccountManager::Instance()->setLoginState(true);
        Common::Instance()->setLoginVisitor(false);
    }

    void readerBoundsAndMapsTheList()
    {
        QJsonArray many;
        // Twenty entries more than the reader may take, so the cut is really exercised.
        for (int i = 0; i < ImageListReply::kMaxImages + 20; ++i)
            many.append(image(QString::number(i)));
        const ImageListReply reply = readImageListReply(QJsonDocument(page(many, 500)).toJson());
        QVERIFY(reply.ok);
        QCOMPARE(reply.list.size(), ImageListReply::kMaxImages);
        // The total is what the server says about the whole library and is not lowered to the
        // length of the cut list.
        QCOMPARE(reply.total, 500);
        QCOMPARE(reply.list.first().userId, 7);
        QCOMPARE(reply.list.first().materialFileKey, QString("key-0"));
        // Valid JSON, but an array at the top where an object is needed, so it does not count as
        // parsed.
        QVERIFY(!readImageListReply("[1]").parsed);
        // A refused reply gives no entries even though it carries one.
        QVERIFY(!readImageListReply(R"({"ok":false,"data":{"list":[{"id":"1"}]}})").list.size());
        const ImageListReply noUser = readImageListReply(R"({"ok":true,"data":{"list":[{"id":"1"}]}})");
        // Missing fields give a user id of 0 and an empty address; the entry itself is kept.
        QCOMPARE(noUser.list.first().userId, 0);
        QVERIFY(noUser.list.first().thumbnailFileUrl.isEmpty());
    }

    void cloudPagesAddEachCardOnce()
    {
        // Entry b comes on both pages, as happens when the library shifts between two queries. The
        // view must end with three cards, not four.
        m_pages = {page({image("a"), image("b")}, 4), page({image("b"), image("c")}, 4)};
        ImageFilterPageView view(nullptr, 1);
        // Tab 1 is the cloud tab. Building the view on it sends the query for page 1 by itself.
        QTRY_COMPARE(view.cloudCards().size(), 2);
        view.loadNextCloudPage();
        QTRY_COMPARE(listRequests(), 2);
        QTRY_COMPARE(ids(view.cloudCards()), QStringList({"a", "b", "c"}));
        // The label shows the server's total of 4, not the 3 cards loaded so far.
        QCOMPARE(view.countLabel()->text(), QString("(4)"));
        // An empty page takes the counter back, so the page is asked again.
        view.loadNextCloudPage();
        QTRY_COMPARE(listRequests(), 3);
        // The third page was empty, so the counter falls from 3 back to 2. The next call therefore
        // asks for page 3 again, which lets pictures added in the meantime appear.
        QTRY_COMPARE(view.cloudPage(), 2);
        view.loadNextCloudPage();
        QTRY_COMPARE(listRequests(), 4);
        QCOMPARE(QJsonDocument::fromJson(m_server.requests().last().body).object().value("pageNum").toInt(), 3);
    }

    void signedOutSendsNothing()
    {
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        ImageFilterPageView view(nullptr, 1);
        // Asked twice, so that a counter which moved without a request would be noticed.
        view.loadNextCloudPage();
        view.loadNextCloudPage();
        QCOMPARE(view.cloudPage(), 0);
        QCOMPARE(listRequests(), 0);
        // Index 2 of the stack is the one with the empty label, as the other tests of empty tabs
        // expect too.
        QCOMPARE(view.listStack()->currentIndex(), 2);
    }

    // An empty cloud tab says why when its query failed, and only then
    // that there is nothing.
    void cloudTabSaysWhyItIsEmpty_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty library") << 200 << QJsonDocument(page({}, 0, true)).toJson()
                                       << ImageFilterPageView::tr("cut_DataEmpty");
        // Only the fixed start of the message is compared here, as the rest depends on how the
        // failure is worded.
        QTest::newRow("server error") << 500 << QByteArray("oops")
                                      << ImageFilterPageView::tr("The cloud library could not be listed:");
        // Status 200 with a body that is no JSON: the transfer worked, so the message must blame
        // the answer and not the connection.
        QTest::newRow("no JSON") << 200 << QByteArray("<html>")
                                 << ImageFilterPageView::tr("The cloud library could not be listed: the server's answer could not be read.");
        QTest::newRow("refused") << 200 << QJsonDocument(QJsonObject{{"ok", false}, {"msg", "token expired"}}).toJson()
                                 << ImageFilterPageView::tr("The cloud library could not be listed: the server refused (token expired).");
    }
    void cloudTabSaysWhyItIsEmpty()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        // A server of its own per row, so the shared list responder cannot answer in its place.
        HttpTestServer server;
        QVERIFY(server.listen());
        HttpTestServer::Reply reply;
        reply.status = status;
        reply.body = body;
        server.setReply("POST", "/userImage/queryPage", reply);
        Kalvo::KLConfigManager::instance()->setHost("api", server.baseUrl());
        ImageFilterPageView view(nullptr, 1);
        QTRY_COMPARE(server.requests().size(), 1);
        QTRY_VERIFY(view.emptyLabel()->text().startsWith(shown));
        QCOMPARE(view.listStack()->currentIndex(), 2);
        // The local server goes away at the end of the function, so the host must point back to
        // the shared one before the next test.
        Kalvo::KLConfigManager::instance()->setHost("api", m_server.baseUrl());
    }

    void cloudTabWithoutAServiceOrAccountSaysSo()
    {
        Kalvo::KLConfigManager::instance()->setHost("api", QString());
        {
            ImageFilterPageView view(nullptr, 1);
            QCOMPARE(view.emptyLabel()->text(), ImageFilterPageView::tr("No cloud service is set up, so the cloud library cannot be listed."));
        }
        Kalvo::KLConfigManager::instance()->setHost("api", m_server.baseUrl());
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        ImageFilterPageView view(nullptr, 1);
        QCOMPARE(view.emptyLabel()->text(), ImageFilterPageView::tr("Sign in to see the pictures you keep in the cloud library."));
        // Covers both views: neither the missing host nor the missing account let a list query
        // out.
        QCOMPARE(listRequests(), 0);
        // The local tab keeps its own word.
        view.setCurrentTab(0);
        QCOMPARE(view.emptyLabel()->text(), ImageFilterPageView::tr("cut_DataEmpty"));
    }

    void refusedReplyAddsNothing()
    {
        // The refusal carries a complete list with one picture, so a view that looked at the data
        // and not at the flag would add a card.
        m_pages = {QJsonObject{{"ok", false}, {"data", page({image("a")}, 1).value("data")}}};
        ImageFilterPageView view(nullptr, 1);
        QTRY_COMPARE(listRequests(), 1);
        (void)QTest::qWaitFor([] { return false; }, 100);
        QCOMPARE(view.cloudCards().size(), 0);
    }

    void lookupAddsOnlyTheAskedIdFirst()
    {
        m_pages = {page({image("a")}, 1)};
        ImageFilterPageView view(nullptr, 1);
        QTRY_COMPARE(view.cloudCards().size(), 1);
        // Replaced after the first page has loaded, so this reply meets the search by name. It
        // holds two pictures called Rose and claims a total of 9.
        m_pages = {page({image("x", "Rose"), image("y", "Rose")}, 9)};
        view.getImageDataByName("Rose", "y");
        // Only y was asked for by id, so x is left out, and y goes in front of the card already
        // there.
        QTRY_COMPARE(ids(view.cloudCards()), QStringList({"y", "a"}));
        // The count goes from 1 to 2 by the added card; the 9 belongs to the search and is not
        // taken over.
        QCOMPARE(view.countLabel()->text(), QString("(2)"));
        // The cards' thumbnails are asked for too: the last list request counts.
        QString asked;
        for (const auto& request : m_server.requests()) {
            if (request.path == "/userImage/queryPage")
                asked = QJsonDocument::fromJson(request.body).object().value("name").toString();
        }
        QCOMPARE(asked, QString("Rose"));
    }

    void cloudDeleteSendsTheIdAsOneSegment()
    {
        // The slash and the space are the point: sent raw, the slash would split the id into two
        // path segments and name something else.
        m_pages = {page({image("a/b c")}, 3)};
        // The server matches the path as QUrl decodes it.
        m_server.setJsonReply("GET", QUrl("/userImage/delete/a%2Fb%20c").path(), QJsonObject{{"ok", true}});
        ImageFilterPageView view(nullptr, 1);
        QTRY_COMPARE(view.cloudCards().size(), 1);
        // This only opens the confirmation. Nothing is sent until its sig_ok, which the test emits
        // in place of a click on the button.
        view.slot_deleteImage(view.cloudCards().first()->imageInfo());
        auto* warning = view.findChild<KLWarningWidget*>();
        QVERIFY(warning);
        emit warning->sig_ok();
        // The card's thumbnail request may come before or after the delete.
        const auto deletes = [this] {
            // Picks the delete paths out of the log, because their position among the other
            // requests is not fixed.
            QStringList paths;
            for (const auto& request : m_server.requests()) {
                if (request.path.startsWith("/userImage/delete/"))
                    paths << request.path;
            }
            return paths;
        };
        QTRY_COMPARE(deletes().size(), 1);
        QCOMPARE(deletes().first(), QString("/userImage/delete/a%2Fb%20c"));
        QTRY_COMPARE(view.cloudCards().size(), 0);
        // One less than the server's total of 3, although just one card had been loaded.
        QCOMPARE(view.countLabel()->text(), QString("(2)"));
        // A card not loaded: the total still drops.
        SourceImageInfo unseen;
        unseen.id = "zz";
        m_server.setJsonReply("GET", "/userImage/delete/zz", QJsonObject{{"ok", true}});
        view.slot_deleteImage(unseen);
        // The first warning may still be among the children, so the last one found is taken as the
        // one just opened.
        emit view.findChildren<KLWarningWidget*>().last()->sig_ok();
        QTRY_COMPARE(view.countLabel()->text(), QString("(1)"));
    }

    void cardElidesLongNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << "Rose" << false;
        // 80 wide letters are taken to exceed the label in whatever font the platform supplies, so
        // the row does not depend on a certain width.
        QTest::newRow("wider than the label") << QString(80, QChar('w')) << true;
    }
    void cardElidesLongNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, elided);
        ImageDetailItem card(nullptr, false);
        SourceImageInfo info;
        info.name = name;
        card.setImageInfo(info);
        QCOMPARE(card.size(), QSize(ImageDetailItem::kWidth, ImageDetailItem::kHeight));
        // The add button is 26 square and sits 10 from the top and right edges.
        QCOMPARE(card.addButton()->geometry(), QRect(ImageDetailItem::kWidth - 10 - 26, 10, 26, 26));
        // The tooltip keeps the full name, so a shortened one can still be read.
        QCOMPARE(card.nameLabel()->toolTip(), name);
        const QString shown = card.nameLabel()->text();
        if (!elided) {
            QCOMPARE(shown, name);
            return;
        }
        // Three rules together: the text ends in the single ellipsis character, what precedes it
        // is an unchanged start of the name, and the result fits the label.
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(name.startsWith(shown.chopped(1)));
        QVERIFY(QFontMetrics(card.nameLabel()->font()).horizontalAdvance(shown) <= card.nameLabel()->width());
    }

    void toastWidthAndBorder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("check");
        QTest::newRow("short success") << "Added" << false << true;
        QTest::newRow("short failure") << "No" << true << false;
        QTest::newRow("long success") << QString(60, QChar('w')) << false << false;
    }
    void toastWidthAndBorder()
    {
        QFETCH(QString, text);
        QFETCH(bool, error);
        QFETCH(bool, check);
        ToastWidget toast(text, 14, check, error);
        // Measured with the same pixel size that the toast was given, or the widths could not be
        // compared.
        QFont font = toast.font();
        font.setPixelSize(14);
        const int textWidth = QFontMetrics(font).horizontalAdvance(text);
        // 20 + icon 20 + 10 + text (+ link) + 20: never under 240.
        if (textWidth + 70 <= ToastWidget::kMinWidth)
            QCOMPARE(toast.width(), ToastWidget::kMinWidth);
        else
            QVERIFY(toast.width() >= textWidth + 70);
        QCOMPARE(toast.height(), 62);
        QCOMPARE(toast.accentColor(), QColor(error ? "#E55149" : "#2CD2DB"));
        QVERIFY(toast.noticeFrame()->styleSheet().contains("border: 1px solid " + toast.accentColor().name()));
        // isHidden() tells the widget's own setting. isVisible() would be false in each row, as
        // the toast is not shown.
        QCOMPARE(!toast.checkButton()->isHidden(), check);
        QSignalSpy ok(&toast, &ToastWidget::okBtnClicked);
        // click() works on a hidden button as well, so the signal is checked in the rows without a
        // link too.
        toast.checkButton()->click();
        QCOMPARE(ok.size(), 1);
    }

    void warningGrowsWithItsTextAndFollowsTheWindow()
    {
        QWidget host;
        host.resize(900, 700);
        // Two warnings that differ only in their text, so a difference in height must come from
        // the wrapped lines.
        auto* brief = new UploadWarningWidget(&host);
        brief->setFixedSize(host.size());
        brief->setTitle("Upload failed");
        brief->setContent("Short.");
        auto* wordy = new UploadWarningWidget(&host);
        wordy->setFixedSize(host.size());
        wordy->setTitle("Upload failed");
        wordy->setContent(QString("A long explanation that wraps. ").repeated(30));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (UploadWarningWidget* warning : {brief, wordy}) {
            QCOMPARE(warning->card()->width(), 480);
            const QRect card = warning->card()->geometry();
            // The close button is placed against the card, not the whole widget, so it has to move
            // whenever the card does.
            QCOMPARE(warning->closeButton()->geometry().topRight(), card.topRight() + QPoint(-10, 10));
            QCOMPARE(card.center().x(), warning->rect().center().x());
        }
        QVERIFY(wordy->card()->height() > brief->card()->height());
        QPointer<UploadWarningWidget> guard(wordy);
        // Stands in for the main window: the host keeps its size, so the new size can only have
        // come from this signal.
        emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(1000, 800));
        QCOMPARE(wordy->size(), QSize(1000, 800));
        // Polled, because the card gets its new place from the layout, which may run after the
        // resize.
        QTRY_COMPARE(wordy->closeButton()->geometry().topRight(),
                     wordy->card()->geometry().topRight() + QPoint(-10, 10));
        QTest::keyClick(wordy, Qt::Key_Escape);
        // The guard turns null once the widget is destroyed, which shows that Escape deletes the
        // warning and does not merely hide it.
        QTRY_VERIFY(!guard);
        QPointer<UploadWarningWidget> other(brief);
        brief->button()->click();
        QTRY_VERIFY(!other);
    }

    void detailPopupSizesItselfToItsRecord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("lines");
        QTest::newRow("short name, no number") << "Rose" << QString() << 1;
        QTest::newRow("short name, short number") << "Rose" << "M1" << 1;
        // 120 wide letters wrap into a number of lines that depends on the font, so -1 stands for
        // "at least three".
        QTest::newRow("three lines and more") << QString(3 * 40, QChar('m')) << "#M123456789012345" << -1;
    }
    void detailPopupSizesItselfToItsRecord()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(int, lines);
        auto* popup = new ImageDetailWidget(nullptr, 0);
        SourceImageInfo info;
        info.name = name;
        info.materialNo = number;
        popup->setImageInfo(info);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        const QFontMetrics metrics(popup->nameLabel()->font());
        // The popup breaks the name itself by inserting newlines, so the lines can be counted in
        // the text.
        const int wrapped = popup->nameLabel()->text().count('\n') + 1;
        if (lines > 0)
            QCOMPARE(wrapped, lines);
        else
            QVERIFY(wrapped >= 3);
        // Each line must fit the popup's width less 64, or the label would wrap once more and
        // outgrow the height computed for it.
        for (const QString& line : popup->nameLabel()->text().split('\n'))
            QVERIFY(metrics.horizontalAdvance(line) <= ImageDetailWidget::kWidth - 64);
        // One line more than the text holds.
        QCOMPARE(popup->nameLabel()->height(), (wrapped + 1) * metrics.height());
        QCOMPARE(!popup->idButton()->isHidden(), !number.isEmpty());
        if (!number.isEmpty()) {
            QCOMPARE(popup->idButton()->text(), number);
            QVERIFY(popup->idButton()->width() >= 116);
        }
        // Fixed parts plus the two that vary. With a text line of 20 and no number it is 190 + 152
        // + 40 = 382, and the minimum height applies if that is larger.
        const int expected =
            190 + 152 + popup->nameLabel()->height() + (number.isEmpty() ? 0 : popup->idButton()->height());
        QCOMPARE(popup->height(), qMax(ImageDetailWidget::kMinHeight, expected));
        QCOMPARE(popup->width(), ImageDetailWidget::kWidth);
        QCOMPARE(popup->closeButton()->pos(), QPoint(ImageDetailWidget::kWidth - 20 - 20, 20));
        // Nothing in this test closes the popup, so it is deleted by hand.
        delete popup;
    }

    void detailPopupControls()
    {
        SourceImageInfo info;
        info.id = "9";
        info.name = "Rose";
        info.materialNo = "#M42";
        // The guard is needed because the buttons make the popup delete itself; a plain pointer
        // would dangle after the click below.
        QPointer<ImageDetailWidget> popup = new ImageDetailWidget(nullptr, 0);
        popup->setImageInfo(info);
        popup->show();
        popup->idButton()->click();
        QCOMPARE(QApplication::clipboard()->text(), QString("#M42"));
        QSignalSpy added(popup.data(), &ImageDetailWidget::sig_addTcanvas);
        QSignalSpy closed(popup.data(), &ImageDetailWidget::sig_close);
        popup->addButton()->click();
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().first().value<SourceImageInfo>().id, QString("9"));
        // Adding to the canvas closes the popup too, so the page receives both signals from one
        // click.
        QCOMPARE(closed.size(), 1);
        QTRY_VERIFY(!popup);

        // A record without a name leaves the popup as it was built.
        popup = new ImageDetailWidget(nullptr, 0);
        SourceImageInfo nameless;
        nameless.materialNo = "#M1";
        popup->setImageInfo(nameless);
        QVERIFY(popup->nameLabel()->text().isEmpty());
        // The number is given, yet its button stays hidden: without a name the record is not
        // applied at all.
        QVERIFY(popup->idButton()->isHidden());
        QSignalSpy deleted(popup.data(), &ImageDetailWidget::sig_deleteImage);
        popup->show();
        popup->deleteButton()->click();
        QCOMPARE(deleted.size(), 1);
        // Deleting also ends the popup, just as adding does.
        QTRY_VERIFY(!popup);
    }

    void oneDetailPopupAtATime()
    {
        // The local tab is filled from the database, so the records must exist before the view is
        // built.
        for (int n = 1; n <= 2; ++n)
            QVERIFY(UploadDBManager::instance()->insertImage(localRecord(n)));
        ImageFilterPageView view(nullptr, 0);
        view.resize(1200, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QList<ImageDetailItem*> cards = view.localCards();
        QVERIFY(cards.size() >= 2);
        // The corner at (5, 5) is clear of the add button, which lies at the right edge and would
        // act in its own way.
        QTest::mouseClick(cards.at(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QPointer<ImageDetailWidget> first = view.detailWidget();
        QVERIFY(first);
        QCOMPARE(first->imageInfo().id, cards.at(0)->imageInfo().id);
        const QSize host = first->parentWidget()->size();
        QCOMPARE(first->pos(), QPoint((host.width() - first->width()) / 2, (host.height() - first->height()) / 2));
        QTest::mouseClick(cards.at(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // With a popup open, a click on another card must not open a second one. The pointer stays
        // the same and one child is found.
        QCOMPARE(view.detailWidget(), first.data());
        QCOMPARE(view.findChildren<ImageDetailWidget*>().size(), 1);
        first->closeButton()->click();
        // The view forgets the popup once it is closed, and only then can the next click open a
        // new one.
        QTRY_VERIFY(!view.detailWidget());
        QTest::mouseClick(cards.at(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QPointer<ImageDetailWidget> second = view.detailWidget();
        QVERIFY(second);
        QCOMPARE(second->imageInfo().id, cards.at(1)->imageInfo().id);
        // Showing the page again closes it.
        view.hide();
        view.show();
        QTRY_VERIFY(!second);
        QVERIFY(!view.detailWidget());
        // The database is shared by the tests, and the wheel test counts its records exactly, so
        // these must go.
        for (int n = 1; n <= 2; ++n)
            UploadDBManager::instance()->deleteImage(localRecord(n).id);
    }

    void wheelOverAListThatFitsAsksForMore()
    {
        // More than one page but no more than two: the first page holds kPageSize cards and the
        // second brings the rest up to 20.
        for (int n = 1; n <= 20; ++n)
            QVERIFY(UploadDBManager::instance()->insertImage(localRecord(n)));
        ImageFilterPageView view(nullptr, 0);
        // Tall enough for a page of cards in three rows: the list cannot scroll.
        view.resize(1900, 1400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.localCards().size(), ImageFilterPageView::kPageSize);
        auto* area = qobject_cast<QScrollArea*>(view.listStack()->currentWidget());
        QVERIFY(area);
        // With a maximum of 0 the scroll bar cannot move, so loading more has to hang on the wheel
        // event itself and not on the bar's value.
        QTRY_COMPARE(area->verticalScrollBar()->maximum(), 0);
        const auto turn = [](QWidget* over) {
            const QPoint at = over->rect().center();
            // A negative delta of 120 is one notch downwards, towards the end of the list.
            QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(over, &wheel);
        };
        // Over the upload box: nothing.
        turn(view.uploadBox());
        // Still the first page: the wheel asks for more only when it turns over the list.
        QCOMPARE(view.localCards().size(), ImageFilterPageView::kPageSize);
        turn(area->viewport());
        QCOMPARE(view.localCards().size(), 20);
        // No further page: nothing changes, and the next turn asks the same page again.
        turn(area->viewport());
        QCOMPARE(view.localCards().size(), 20);
        QCOMPARE(view.countLabel()->text(), QString("(20)"));
        for (int n = 1; n <= 20; ++n)
            UploadDBManager::instance()->deleteImage(localRecord(n).id);
    }

    void addToCanvasFailures_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("added");
        const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>";
        QTest::newRow("cloud file") << 1 << 200 << svg << true;
        QTest::newRow("cloud file missing") << 1 << 404 << QByteArray("gone") << false;
        QTest::newRow("cloud file empty") << 1 << 200 << QByteArray() << false;
        // For the local rows the status does not come from a server: 200 means that the file is
        // written, 404 that it is absent.
        QTest::newRow("local file") << 0 << 200 << svg << true;
        QTest::newRow("local file missing") << 0 << 404 << QByteArray() << false;
        QTest::newRow("local file empty") << 0 << 200 << QByteArray() << false;
    }
    void addToCanvasFailures()
    {
        QFETCH(int, tab);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, added);
        // Signed out, the cloud view sends no list query. It also shows that fetching a picture
        // for the canvas needs no account.
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        SourceImageInfo info;
        info.name = "Rose";
        if (tab == 1) {
            HttpTestServer::Reply reply;
            reply.status = status;
            reply.body = body;
            m_server.setReply("GET", "/images/rose.svg", reply);
            // Cloud files come from the storage host, which is set apart from the api host. The
            // key is a path relative to it, while for a local picture the key is the path of the
            // file on disk.
            Kalvo::KLConfigManager::instance()->setHost("storage", m_server.baseUrl());
            info.materialFileKey = "images/rose.svg";
        } else {
            info.materialFileKey = m_dir.filePath("rose.svg");
            // An earlier row may have left the file, which would turn the missing case into a
            // success.
            QFile::remove(info.materialFileKey);
            if (status == 200)
                Fixtures::writeText(m_dir.path(), "rose.svg", QString::fromUtf8(body));
        }
        ImageFilterPageView view(nullptr, tab);
        QSignalSpy svg(&view, &ImageFilterPageView::sig_addSvgData);
        QSignalSpy shown(&view, &ImageFilterPageView::sig_showLoading);
        QSignalSpy hidden(&view, &ImageFilterPageView::sig_hideLoading);
        view.slot_addToCanvas(info);
        QCOMPARE(shown.size(), 1);
        // Success sends the svg and failure takes the loading sign away, so exactly one signal of
        // the two may have come at this point. On success the sign stays until the canvas has
        // answered.
        QTRY_COMPARE_WITH_TIMEOUT(svg.size() + hidden.size(), 1, 10000);
        QCOMPARE(svg.size(), added ? 1 : 0);
        // Only a delivered svg leaves an answer open; after a failure there is nothing to wait
        // for.
        QCOMPARE(view.awaitsCanvasAnswer(), added);
        if (added) {
            QCOMPARE(svg.first().at(0).toByteArray(), body);
            QCOMPARE(svg.first().at(1).toString(), QString("Rose"));
            QCOMPARE(svg.first().at(2).toBool(), false);
            // The canvas answers: the success toast links to the canvas.
            QSignalSpy canvas(&view, &ImageFilterPageView::sig_showCanvas);
            // The test answers for the canvas. This ends the waiting, hides the loading sign and
            // brings up the toast.
            view.showAddCanvasResult(true);
            QVERIFY(!view.awaitsCanvasAnswer());
            QCOMPARE(hidden.size(), 1);
            QVERIFY(view.pageToast() && !view.pageToast()->isError());
            view.pageToast()->checkButton()->click();
            QCOMPARE(canvas.size(), 1);
        } else {
            // The failure is told at once, without a link, as there is nothing on the canvas to
            // look at.
            QVERIFY(view.pageToast());
            QVERIFY(view.pageToast()->isError());
            QVERIFY(view.pageToast()->checkButton()->isHidden());
            QCOMPARE(view.pageToast()->text(), ImageFilterPageView::tr("cut_AddError"));
        }
        Kalvo::KLConfigManager::instance()->setHost("storage", QString());
    }


    void cloudCardThumbnails_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("picture");
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        Fixtures::makeImage(QSize(8, 6)).save(&buffer, "PNG");
        QTest::newRow("picture") << 200 << png << true << true;
        // Refused from its header, never decoded: an empty thumbnail.
        QTest::newRow("header over the cap") << 200 << pngHeaderOnly(20000, 20000) << true << false;
        // Not to be had: the default picture, asked again when shown again.
        QTest::newRow("missing") << 404 << QByteArray() << false << true;
    }
    void cloudCardThumbnails()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, loaded);
        QFETCH(bool, picture);
        HttpTestServer::Reply reply;
        reply.status = status;
        reply.body = body;
        // One address for all rows: the reply of the row before is replaced here.
        m_server.setReply("GET", "/thumb/t.png", reply);
        SourceImageInfo info;
        info.id = "t";
        info.name = "Thumb";
        info.thumbnailFileUrl = m_server.baseUrl() + "/thumb/t.png";
        ImageDetailItem card(nullptr, true);
        card.setImageInfo(info);
        // Counts requests for this thumbnail alone, as the server's log is shared with the list
        // queries.
        const auto asked = [this] {
            int n = 0;
            for (const auto& request : m_server.requests())
                n += request.path == "/thumb/t.png" ? 1 : 0;
            return n;
        };
        QTRY_COMPARE(asked(), 1);
        QTRY_COMPARE(card.isThumbnailLoaded(), loaded);
        QTRY_COMPARE(!card.thumbnailLabel()->pixmap(Qt::ReturnByValue).isNull(), picture);
        // Shown twice with no event loop in between. A failed thumbnail is asked for once more,
        // making 2 in all and not 3; a loaded one stays at 1.
        card.show();
        card.hide();
        card.show();
        // A fixed wait, since an unwanted extra request can only be noticed by giving it time to
        // arrive.
        QTest::qWait(100);
        QCOMPARE(asked(), loaded ? 1 : 2);

        // The cloud detail popup fetches its own.
        const int before = asked();
        ImageDetailWidget popup(nullptr, 1);
        popup.setImageInfo(info);
        QTRY_COMPARE(asked(), before + 1);
        QTRY_COMPARE(!popup.thumbnailLabel()->pixmap(Qt::ReturnByValue).isNull(), picture);
    }

    // A thumbnail that declares 10000 x 10000 (from the server or in the
    // local cache) is decoded small, never whole.
    void largeThumbnailsAreDecodedSmall()
    {
        // Whole, this would be 100 million pixels or about 400 MB, while the file itself is
        // complete and can be decoded, unlike the bare header above.
        const QByteArray png = ImagingTest::flatPng(10000, 10000, 90, 90, 200);
        HttpTestServer::Reply reply;
        reply.body = png;
        m_server.setReply("GET", "/thumb/big.png", reply);
        QObject owner;
        // A fresh QSize is invalid, so isValid() tells that the callback has run. A null pixmap
        // reports 0 x 0, which counts as valid and then fails the comparison.
        QSize fetched;
        ImageDetailItem::fetchThumbnail(&owner, m_server.baseUrl() + "/thumb/big.png",
                                        [&fetched](bool, const QPixmap& pixmap) { fetched = pixmap.size(); });
        QTRY_VERIFY_WITH_TIMEOUT(fetched.isValid(), 20000);
        QCOMPARE(fetched, QSize(ImageDetailItem::kThumbnailSide, ImageDetailItem::kThumbnailSide));

        QTemporaryDir dir;
        const QString path = Fixtures::writeBytes(dir.path(), "big_thumb.png", png);
        // The local path must obey the same limit, though no download takes part in it.
        QCOMPARE(ImageDetailItem::readLocalThumbnail(path).size(),
                 QSize(ImageDetailItem::kThumbnailSide, ImageDetailItem::kThumbnailSide));
    }

    void localDeleteRemovesBothCacheFiles_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("removed");
        QTest::newRow("saver's id") << QString(32, QChar('a')) << true;
        // Names the same files by another spelling: refused all the same.
        QTest::newRow("other form") << "./" + QString(32, QChar('a')) << false;
    }
    void localDeleteRemovesBothCacheFiles()
    {
        QFETCH(QString, id);
        QFETCH(bool, removed);
        const QString folder = FileUtil::getAppdataDir() + "/upload/svg_cache";
        QDir().mkpath(folder);
        // Both files are named after the plain id in either row, so the second row shows that a
        // refused id leaves them in place.
        const QString svg = Fixtures::writeText(folder, QString(32, QChar('a')) + ".svg", "<svg/>");
        const QString thumb = Fixtures::writeImage(folder, QString(32, QChar('a')) + "_thumb.png",
                                                   Fixtures::makeImage(QSize(4, 4)));
        SourceImageInfo info;
        info.id = id;
        info.updateTime = "2026";
        QVERIFY(UploadDBManager::instance()->insertImage(info));
        ImageFilterPageView view(nullptr, 0);
        // Deleted without a card of its own shown.
        SourceImageInfo target = info;
        view.slot_deleteImage(target);
        // The deletion starts with this confirmation, as in the cloud test.
        emit view.findChild<KLWarningWidget*>()->sig_ok();
        QCOMPARE(QFile::exists(svg), !removed);
        QCOMPARE(QFile::exists(thumb), !removed);
        // Clears up after the refused row, where both files are still there.
        QFile::remove(svg);
        QFile::remove(thumb);
    }
};

FERROW_TEST_MAIN(TestUploadLibrary)
#include "tst_uploadlibrary.moc"
