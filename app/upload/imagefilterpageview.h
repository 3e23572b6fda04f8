#pragma once

#include "imagedata.h"
#include "imagedetailwidget.h"
#include "uploadwarningwidget.h"
#include "sourceimageinfo.h"
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QWidget>

class ImageDetailItem;
class QLabel;
class QScrollArea;
class QStackedWidget;
class UploadPageView;
namespace Kalvo {
class KLFlowLayout;
}

// The upload wizard's first page: the upload box and the local image
// library as cards, page by page from the local records.
class ImageFilterPageView : public QWidget
{
    Q_OBJECT
public:
    ImageFilterPageView(QWidget* parent, int tab);
    ~ImageFilterPageView() override;

    static constexpr int kPageSize = 15;

    void setShowType(int type);
    void setEntryType(int type) { setShowType(type); }
    void addLocalImage(const SourceImageInfo& info);
    void showAddCanvasResult(bool success);
    void showAddResult(bool success) { showAddCanvasResult(success); }
    void getImageDataByName(const QString& name, const QString& id);
    // The next page of local records, as scrolling to the end asks for it.
    void loadNextLocalPage() { loadLocalPage(m_localPage + 1); }
    // The next page of the cloud library; the counter moves only when sent.
    void loadNextCloudPage();
    void setCurrentTab(int tab);
    int currentTab() const { return m_nTab; }
    int cloudPage() const { return m_cloudPage; }
    QList<ImageDetailItem*> cloudCards() const;

    // Read access for the wizard and for tests.
    UploadPageView* uploadBox() const { return m_pUploadView; }
    QList<ImageDetailItem*> localCards() const;
    QLabel* countLabel() const { return m_pCountLabel; }
    QStackedWidget* listStack() const { return m_pListStack; }
    // The word of the empty list: nothing here, or why the cloud has nothing.
    QLabel* emptyLabel() const { return m_pEmptyText; }
    QString lastToast() const { return m_lastToast; }
    ToastWidget* pageToast() const { return m_pToast; }
    ImageDetailWidget* detailWidget() const { return m_pDetailWidget; }
    // True from handing an image to the canvas until its answer arrives.
    bool awaitsCanvasAnswer() const { return m_bAwaitsCanvas; }

public slots:
    void slot_showImageDetailInfo(SourceImageInfo info);
    void slot_addToCanvas(SourceImageInfo info);
    void slot_deleteImage(SourceImageInfo info);
    // reason: the worker's word on a file it could not read; the common
    // word when empty or the worker's plain "could not be loaded".
    void slot_entryEditImg(QString baseFilePath, IMAGE_DATA imgData, bool isSvg, bool bSuccess = true,
                           QString reason = QString());
    void slot_localScrollBarValueChanged(int value);
    void slot_verticalScrollBarValueChanged(int value);
    void onLoginOrSkipLoginOccurs();
    void onExitLoginSuccess();

signals:
    void sig_entryEditImg(QString baseFilePath, IMAGE_DATA imgData, bool isSvg);
    void sig_addSvgData(QByteArray byte, QString name, bool showCanvas = true);
    void sig_showCanvas();
    void sig_showLoading();
    void sig_hideLoading();
    void sig_nextPage(int index);
    void sig_prePage(int index);
    void sig_uploadSvg(QString name, QString filePath, IMAGE_DATA baseImageData);
    void loginFromInvalidLogin();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUI();
    void loadLocalPage(int page);
    ImageDetailItem* createImageItem(const SourceImageInfo& info, int type);
    void deleteImage(const SourceImageInfo& info);
    void updateImageCount();
    void showPageToast(const QString& text, bool success);
    void showMainToast(const QString& text, bool success);
    void showCurrentList();
    void centreDetailPopup();
    bool pageByWheel(QScrollArea* area);
    QWidget* popupHost() const;
    enum class CloudRequest { Page, Lookup };
    // False when nothing was sent (signed out, a visitor or no server).
    // The cloud query failed (or could not be made): the empty list says why.
    void noteCloudProblem(const QString& problem);
    bool requestCloudPage(int page, CloudRequest kind, const QString& name = QString(),
                          const QString& id = QString());
    void onCloudReply(const QByteArray& body, CloudRequest kind, const QString& id);
    void deleteCloudImage(const SourceImageInfo& info);
    void clearCloud();

    int m_nTab;
    int m_localPage = 1;
    QSet<QString> m_localIds;
    QMap<QString, ImageDetailItem*> m_localCards;
    UploadPageView* m_pUploadView = nullptr;
    QLabel* m_pCountLabel = nullptr;
    QStackedWidget* m_pListStack = nullptr;
    QLabel* m_pEmptyText = nullptr;
    QString m_cloudProblem;  // why the last cloud query gave nothing, empty when it did not fail
    QScrollArea* m_pLocalArea = nullptr;
    Kalvo::KLFlowLayout* m_pLocalLayout = nullptr;
    QScrollArea* m_pCloudArea = nullptr;
    Kalvo::KLFlowLayout* m_pCloudLayout = nullptr;
    int m_cloudPage = 0;
    int m_cloudTotal = 0;
    QList<QString> m_cloudIds;
    QMap<QString, ImageDetailItem*> m_cloudCards;
    QString m_lastToast;
    QPointer<ToastWidget> m_pToast;
    QPointer<ImageDetailWidget> m_pDetailWidget;
    bool m_bAwaitsCanvas = false;
};
