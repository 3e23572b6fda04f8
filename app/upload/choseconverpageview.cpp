/*
 * Lets the user pick between two exclusive cards and turns that choice into the wizard's next
 * step. setImageData hands one record to both cards; the layer card then asks for a conversion,
 * the request is passed on as this page's own signal, and the answer comes back through
 * slot_imageToSVGResult. slot_next goes on to another page for the layer card, or writes the flat
 * picture into an SVG file and emits one of two upload signals. m_data is the page's record, and
 * the flat path overwrites it with the card's copy just before uploading.
 */
#include "choseconverpageview.h"
#include "converitem.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klmainframe.h"
#include "kltrack.h"
#include "uploadlog.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QSvgGenerator>
#include <QVBoxLayout>

ChoseConverPageView::ChoseConverPageView(QWidget* parent) : QWidget(parent)
{
    // Registering the type by name lets sig_converTypeChange carry it through queued connections.
    qRegisterMetaType<Conver_Type>("Conver_Type");
    setMouseTracking(true);
    // A white page of its own: the window behind the wizard is dark.
    setObjectName(QStringLiteral("UPLOAD_CONVER_PAGE"));
    // A QWidget subclass paints no style sheet background without this attribute. The rule names
    // the object, so the white does not spread to the child widgets.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QWidget#UPLOAD_CONVER_PAGE { background-color: #FFFFFF; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 80, 0, 0);
    layout->setSpacing(32);
    auto* title = new QLabel(tr("cut_convert"), this);
    title->setObjectName(QStringLiteral("UPLOAD_CONVER_TITLE"));
    title->setStyleSheet(QStringLiteral("QLabel { color: #191A1A; }"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    m_pCardFrame = new QFrame(this);
    layout->addWidget(m_pCardFrame, 0, Qt::AlignCenter);
    layout->addStretch();

    auto* cardLayout = new QHBoxLayout(m_pCardFrame);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(32);
    cardLayout->setAlignment(Qt::AlignCenter);
    m_pLayerItem = new ConverItem(this, Conver_Layer);
    m_pFlatItem = new ConverItem(this, Conver_Flat);
    // Once one card is checked, the exclusive group keeps exactly one checked, so slot_next can
    // treat "not the layer card" as the flat card.
    m_pLayerItem->setChecked(true);
    cardLayout->addWidget(m_pLayerItem);
    cardLayout->addWidget(m_pFlatItem);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    // The group ids are the Conver_Type values, so idClicked hands slot_ConverItemClicked a
    // Conver_Type as an int.
    m_pGroup->addButton(m_pLayerItem, Conver_Layer);
    m_pGroup->addButton(m_pFlatItem, Conver_Flat);
    connect(m_pGroup, &QButtonGroup::idClicked, this, &ChoseConverPageView::slot_ConverItemClicked);

    connect(m_pLayerItem, &ConverItem::sig_imageConverToSVG, this, &ChoseConverPageView::sig_imageConverToSVG);
    connect(m_pLayerItem, &ConverItem::sig_converSuccess, this, [this] {
        // Set before the signal goes out, so a listener that asks isConverted() gets true.
        m_converted = true;
        emit sig_converSuccess();
    });
    // clicked comes from the user only; the setChecked call in setImageData does not announce a
    // type change.
    connect(m_pLayerItem, &QPushButton::clicked, this, [this] { emit sig_converTypeChange(Conver_Layer); });
    connect(m_pFlatItem, &QPushButton::clicked, this, [this] { emit sig_converTypeChange(Conver_Flat); });
}

ChoseConverPageView::~ChoseConverPageView()
{
    qCDebug(lcUpload) << "conversion page destroyed";
}

void ChoseConverPageView::setImageData(const IMAGE_DATA& data)
{
    m_data = data;
    // Cleared before the layer card gets the image: that call emits the conversion request, and a
    // directly connected receiver could answer before it returns. Clearing later would wipe out
    // that success.
    m_converted = false;
    m_pLayerItem->setChecked(true);
    m_pLayerItem->setImageData(data);
    m_pFlatItem->setImageData(data);
}

// This is more than a read when the flat card is checked, because its getImageData rewrites the
// file at svgPath.
IMAGE_DATA ChoseConverPageView::currentImageData()
{
    IMAGE_DATA result = m_pLayerItem->isChecked() ? m_pLayerItem->getImageData() : m_pFlatItem->getImageData();
    result.baseImage = m_data.baseImage;
    return result;
}

bool ChoseConverPageView::isFlatImageChecked() const
{
    return m_pFlatItem->isChecked();
}

bool ChoseConverPageView::isLayerConverChecked() const
{
    return m_pLayerItem->isChecked();
}

void ChoseConverPageView::slot_next()
{
    if (m_pLayerItem->isChecked()) {
        emit sig_nextPage(3);
        reportClick(true);
        return;
    }
    qCInfo(lcUpload) << "conversion page: flat image upload clicked";
    auto* config = Kalvo::KLConfigManager::instance();
    if (config->uploadSetting() == 1 && !Kalvo::KLAccountManager::Instance()->getLoginState()) {
        qCInfo(lcUpload) << "not signed in: the sign-in opens, the upload goes on after it";
        emit loginFromInvalidLogin();
        // The unique connection keeps repeated clicks while signed out from starting several
        // uploads after one sign-in. The early return also skips reportClick, so the click is
        // reported by the run that follows the sign-in.
        connect(KLMainFrame::instance(), &KLMainFrame::sigLogin, this, &ChoseConverPageView::onSignedIn,
                Qt::UniqueConnection);
        return;
    }
    // The next line replaces the whole record, so the page's base image is set aside first and put
    // back after.
    const QImage base = m_data.baseImage;
    m_data = m_pFlatItem->getImageData();
    m_data.baseImage = base;
    m_data.convertType = QStringLiteral("printThenCut");
    m_data.layers = 1;
    if (m_data.svgPath.isEmpty()) {
        const QString dir = FileUtil::getAppdataDir() + QStringLiteral("/upload");
        if (!FileUtil::isDirExist(dir))
            FileUtil::createDir(dir);
        m_data.svgPath = dir + QStringLiteral("/curSvg.svg");
    }
    {
        // The view box has the picture's pixel size, so one SVG unit is one pixel: an 800 x 600
        // image gets the box 0 0 800 600. The block ends the painter first and then the generator,
        // which completes the file before either upload signal names it.
        QSvgGenerator generator;
        generator.setFileName(m_data.svgPath);
        generator.setSize(m_data.curImage.size());
        generator.setViewBox(QRect(QPoint(0, 0), m_data.curImage.size()));
        QPainter painter(&generator);
        painter.drawImage(QPoint(0, 0), m_data.curImage);
    }
    if (config->uploadSetting() == 1) {
        qCInfo(lcUpload) << "conversion page: flat image to the cloud library";
        emit sig_uploadSvg(m_data.name, m_data.svgPath, m_data);
    } else {
        qCInfo(lcUpload) << "conversion page: flat image to this computer";
        emit sig_uploadLocalSvg(m_data);
    }
    reportClick(false);
}

void ChoseConverPageView::onSignedIn()
{
    // Disconnects before the retry because slot_next connects again if the login state is still
    // false; disconnecting afterwards would drop that new connection. The retry reads the cards
    // afresh, so a switch to the layer card in the meantime is honoured.
    disconnect(KLMainFrame::instance(), &KLMainFrame::sigLogin, this, nullptr);
    slot_next();
}

void ChoseConverPageView::reportClick(bool layer)
{
    const QJsonObject common{{"page_code", "ferpc00052"},
                             {"page_name", "conversion_page"},
                             {"page_title", QStringLiteral("图像转化页")}};
    const QJsonObject properties{
        {"element_type", "button"},
        {"element_name", layer ? "single_multiple_layers" : "flat_graphic"},
        {"element_title", layer ? QStringLiteral("单/多个图层") : QStringLiteral("平面图像")}};
    KLMainFrame::instance()->reportEvent(QStringLiteral("PCElementClick"), common, properties);
}

void ChoseConverPageView::slot_prev()
{
    if (m_data.isSvg)
        return;
    emit sig_prePage(1);
}

void ChoseConverPageView::slot_ConverItemClicked(int id)
{
    m_clickedId = id;
}

void ChoseConverPageView::slot_imageToSVGResult(QList<IMAGE_DATA> imageDataList)
{
    // A result that arrives while the page is hidden is dropped, and m_converted stays false.
    if (!isVisible())
        return;
    m_pLayerItem->setConvertResult(imageDataList);
}

void ChoseConverPageView::slot_updateImageData(IMAGE_DATA imageData)
{
    Q_UNUSED(imageData);
}

void ChoseConverPageView::updateCardSizes()
{
    // Multiplies before dividing, since 496 / 784 alone is 0 in integers. A 1279 x 784 page gives
    // a 1119 x 496 frame and cards of (1119 - 32) / 2 = 543 by 496; a 1600 x 900 page gives a 1399
    // x 569 frame, but the cards stop at 544 x 496. The 32 is the spacing of the card layout and
    // must change with it.
    const int frameHeight = height() * 496 / 784;
    const int frameWidth = width() * 1119 / 1279;
    m_pCardFrame->setFixedSize(frameWidth, frameHeight);
    const int cardHeight = qMin(frameHeight, 496);
    const int cardWidth = qMin((frameWidth - 32) / 2, 544);
    m_pLayerItem->setFixedSize(cardWidth, cardHeight);
    m_pFlatItem->setFixedSize(cardWidth, cardHeight);
}

void ChoseConverPageView::resizeEvent(QResizeEvent* event)
{
    updateCardSizes();
    QWidget::resizeEvent(event);
}

void ChoseConverPageView::showEvent(QShowEvent* event)
{
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", "ferpc00025");
    node.SetString("page_name", "select_layer");
    node.SetString("page_title", "选择图层");
    Kalvo::KLTrack::registerCommonProperties(node);
    updateCardSizes();
    QWidget::showEvent(event);
}
