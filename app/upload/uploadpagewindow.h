/*
 * Declares a widget that shows one page of a QStackedWidget at a time and talks to the rest of the
 * program through signals. Slots take in page changes, image records and the login outcome;
 * private helpers create and remove pages and handle upload results. The pages held in QPointer
 * can vanish while the window lives, so code that reaches them has to allow for null. Work that
 * must wait for a login is kept as a stored callable.
 */
#pragma once

#include "choseconverpageview.h"
#include "imagedata.h"
#include "imageeditpageview.h"
#include "uploadlayerpageview.h"
#include <QPointer>
#include <QWidget>
#include <functional>

// Forward declarations are enough for types used here only through pointers. The three pages held
// in QPointer need their full headers, because the inline getters convert from QObject to the page
// type.
class ImageFilterPageView;
class ImageProcess;
class QFrame;
class QPushButton;
class QStackedWidget;
class QThread;

// The upload wizard: image library, edit page, conversion choice and colour
// layers in one stack with a footer of next, back and cancel; it owns the
// conversion worker and ends every path in a cloud upload or a local save.
class UploadPageWindow : public QWidget
{
    Q_OBJECT
public:
    // The route a save held up by the first-save question goes on with.
    enum UploadMethod { Upload_Pending = 0, Upload_Conver = 1, Upload_Layer = 2 };

    explicit UploadPageWindow(QWidget* parent = nullptr);
    ~UploadPageWindow() override;

    void setShowType(int type);
    void showImageLibrary(bool success);
    void showUploadSettings(const UploadMethod& type);

    // Read access for the main window and for tests.
    QStackedWidget* pageStack() const { return m_pStack; }
    ImageFilterPageView* libraryPage() const { return m_pFilterPage; }
    // Null until a page is assigned and again once it is deleted, so test the result on every call
    // instead of caching it.
    ImageEditPageView* editPage() const { return m_pEditPage; }
    ChoseConverPageView* converPage() const { return m_pConverPage; }
    UploadLayerPageView* layerPage() const { return m_pLayerPage; }
    QPushButton* nextButton() const { return m_pNextBtn; }
    QPushButton* backButton() const { return m_pBackBtn; }
    QPushButton* cancelButton() const { return m_pCancelBtn; }
    QString fileName() const { return m_fileName; }
    // Starts at 0, which equals Upload_Pending.
    int uploadSetting() const { return m_nUploadSetting; }
    int returnIndex() const { return m_nPreIndex; }
    ImageProcess* conversionWorker() const { return m_pImageProcess; }

public slots:
    void slot_nextPage(int index);
    void slot_prePage(int index);
    void slot_uploadSvg(QString name, QString filePath, IMAGE_DATA baseImageData);
    void slot_uploadLocalSvg(IMAGE_DATA baseImageData);
    void slot_converTypeChange(Conver_Type converType);
    void onLoginOrSkipLoginOccurs();
    void setPreIndex(int value);
    void slot_cancelBtnClick();
    void slot_upLoadSetClick(UploadMethod type);

signals:
    void showCanvas();
    // The default is filled in where the signal is emitted: emitting with two arguments still
    // delivers true to a three-parameter slot.
    void sig_addSvgData(QByteArray byte, QString name, bool showCanvas = true);
    void sig_uploadSvg(QString name, QString filePath);
    void loginFromInvalidLogin();
    void sig_showLoading();
    void sig_hideLoading();
    void sig_imageConverToSVG(QString imagePath, int count, bool isSelectSingle = false);
    // If this crosses threads, the queued connection copies the list, so Qt must know its
    // metatype.
    void sig_imageToSVGResult(QList<IMAGE_DATA> imageDataList);
    void sig_imageConverResult(IMAGE_DATA result);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initUi();
    void initImageProcess();
    void createFilterPageView();
    void createEditPageView();
    void createConverPageView();
    void createLayerPageView();
    void removeEditPageView();
    void removeConverPageView();
    void removeLayerPageView();
    void onCurrentChanged(int index);
    void pageNext();
    void pagePrev();
    void pageCancel();
    void returnToLibrary(QWidget* current);
    void onEntryEditImg(const QString& baseFilePath, const IMAGE_DATA& imgData, bool isSvg);
    void signInThen(const std::function<void()>& continuation);
    void onUploadResult(const IMAGE_DATA& record, const QString& filePath, QThread* thread, bool success,
                        const QString& id, const QString& fileUrl, const QString& imageFileKey, const QString& msg);
    void onUploadError(const IMAGE_DATA& record, QThread* thread, const QString& error);
    void afterSave(const QByteArray& svg);
    void toast(const QString& text, bool success);
    QWidget* host() const;

    QStackedWidget* m_pStack = nullptr;
    ImageFilterPageView* m_pFilterPage = nullptr;
    // QPointer does not own the page; it only turns null when the page is destroyed.
    QPointer<ImageEditPageView> m_pEditPage;
    QPointer<ChoseConverPageView> m_pConverPage;
    QPointer<UploadLayerPageView> m_pLayerPage;
    QPushButton* m_pNextBtn = nullptr;
    QPushButton* m_pBackBtn = nullptr;
    QPushButton* m_pCancelBtn = nullptr;
    QFrame* m_pFootSpacer = nullptr;
    QString m_fileName;
    ImageProcess* m_pImageProcess = nullptr;
    // A QThread object must not be destroyed while its thread still runs, or Qt aborts the
    // program; stop it and wait first.
    QThread* m_pProcessThread = nullptr;
    int m_nPreIndex = 0;
    int m_nShowType = 0;
    int m_nUploadSetting = 0;
    IMAGE_DATA m_pendingImage;
    // Empty until set, and calling an empty std::function throws. Anything it captures must
    // outlive the wait for login.
    std::function<void()> m_signInContinuation;
};
