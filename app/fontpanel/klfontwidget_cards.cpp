// The font panel's cards: the three grids, previews, the chosen card and
// favourite clicks.
#include "klfontwidget.h"

#include "klaccountmanager.h"
#include "klsubwinmanager.h"
#include "klfontcard.h"
#include "klfontwidget_p.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klrecentfonts.h"
#include "kltrack.h"
#include "logcategories.h"
#include <QDate>
#include <QDebug>
#include <QBuffer>
#include <QGridLayout>
#include <QImageReader>
#include <QPixmap>

using Kalvo::KLFontCard;

namespace {

constexpr int kColumns = 3;
// Preview pictures larger than this, in bytes or pixels, are not decoded.
constexpr int kMaxPreviewBytes = 8 * 1024 * 1024;
constexpr int kMaxPreviewSide = 4096;

QPixmap decodePreview(const QByteArray& bytes)
{
    if (bytes.size() > kMaxPreviewBytes)
        return QPixmap();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPreviewSide || size.height() > kMaxPreviewSide)
        return QPixmap();
    return QPixmap::fromImage(reader.read());
}

}

QGridLayout* KLFontWidget::gridOf(Grid grid) const
{
    return grid == GridAll ? m_pUi->gridLayoutCardsAll
                           : grid == GridCollect ? m_pUi->gridLayoutCardsCollect : m_pUi->gridLayoutCardsRecently;
}

void KLFontWidget::initFontCardsAll(QVector<FontMaterialInfo> records)
{
    buildCards(GridAll, records);
}

void KLFontWidget::initFontCardsCollect(QVector<FontMaterialInfo> records)
{
    buildCards(GridCollect, records);
}

void KLFontWidget::initFontCardsRecently(QList<FontMaterialInfo> records)
{
    QGridLayout* grid = m_pUi->gridLayoutCardsRecently;
    while (QLayoutItem* item = grid->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            grid->removeWidget(widget);
            widget->deleteLater();
        }
        delete item;
    }
    if (QWidget* widget = static_cast<QLayoutItem*>(grid)->widget())
        widget->adjustSize();
    grid->update();
    buildCards(GridRecently, records.toVector());
}

void KLFontWidget::buildCards(Grid grid, const QVector<FontMaterialInfo>& records)
{
    m_listCards.clear();
    if (grid == GridRecently)
        m_vecFontMaterial = records;
    else
        m_vecFontMaterial += records;
    if (grid == GridAll)
        qCDebug(lcFonts) << "current font material data size:" << m_vecFontMaterial.size();

    const bool signedIn = Kalvo::KLAccountManager::Instance()->getLoginState();
    for (const FontMaterialInfo& record : records) {
        auto* card = new KLFontCard(this);
        card->setFixedSize(145, 96);
        card->setFontId(record.id);
        card->setFontName(record.name);
        card->setProperty("sourceMaterialName", record.name);
        card->setProperty("materialId", record.id);
        card->setProperty("updateTime", record.updateTime);
        card->setFontSelectedReal(record.inBookmark);
        card->setFontCollected(grid == GridRecently ? record.inBookmark && signedIn : record.inBookmark);
        m_listCards.append(card);
        const QPointer<KLFontCard> guarded(card);
        connect(card, &KLFontCard::fontSelectedChanged, this,
                [this, grid, guarded](bool selected) { onCardChosen(grid, guarded, selected); });
        if (record.id == m_strCurFontId)
            card->setFontSelected(true);
        connect(card, &KLFontCard::fontCollectedChanged, this,
                [this, grid, guarded](bool collected) { onCardFavourite(grid, guarded, collected); });

        auto* http = new KLHttp(this, false);
        const QPointer<KLHttp> request(http);
        connect(http, &KLHttp::signalReceiveResults, this, [guarded, request](const QString&, const QByteArray& bytes) {
            const QPixmap picture = decodePreview(bytes);
            if (guarded && !picture.isNull())
                guarded->setFontThumbnail(picture);
            if (request)
                request->deleteLater();
        });
        connect(http, &KLHttp::signalHttpError, this, [guarded, request](const QString&) {
            const QPixmap placeholder(QStringLiteral(":/images/font/font_pic_empty.png"));
            if (guarded && !placeholder.isNull())
                guarded->setFontThumbnail(placeholder);
            if (request)
                request->deleteLater();
        });
        // KLHttp sends the token only to the API servers.
        http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
        http->get(QStringLiteral("HTTP_REQUEST_PLACEHOLDER"), record.thumbnailUrl);

        if (m_nGridCol % kColumns == 0)
            ++m_nGridRow;
        gridOf(grid)->addWidget(card, m_nGridRow, m_nGridCol % kColumns, 1, 1);
        ++m_nGridCol;
    }
}

int KLFontWidget::findRecord(const QString& materialId, FontMaterialInfo& found) const
{
    int index = 0;
    found = FontMaterialInfo();
    for (int i = 0; i < m_vecFontMaterial.size(); ++i) {
        if (m_vecFontMaterial.at(i).id == materialId) {
            found = m_vecFontMaterial.at(i);
            index = i;
        }
    }
    return index;
}

void KLFontWidget::onCardChosen(Grid grid, QPointer<KLFontCard> card, bool selected)
{
    if (m_bCardSelecting || !card)
        return;
    if (!selected) {
        QGridLayout* layout = gridOf(grid);
        for (int i = 0; i < layout->count(); ++i) {
            auto* other = qobject_cast<KLFontCard*>(layout->itemAt(i)->widget());
            if (other && other->isFontSelected())
                return;
        }
        if (m_bSettingFontId)
            return;
        m_bCardSelecting = true;
        card->setFontSelected(true);
        m_bCardSelecting = false;
        return;
    }
    if (m_pSelectedCard && m_pSelectedCard != card) {
        m_bCardSelecting = true;
        m_pSelectedCard->setFontSelected(false);
        m_bCardSelecting = false;
    }
    m_pSelectedCard = card;
    m_strCurFontId = card->property("materialId").toString();
    loadFontFromCard(card);
    if (grid == GridRecently)
        return;
    FontMaterialInfo record;
    const int index = findRecord(m_strCurFontId, record);
    record.usedDate = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    addRecentFont(record);
    if (grid != GridAll)
        return;
    sensors_analytics::PropertiesNode properties;
    properties.SetString("page_code", std::string("ferpc00003"));
    properties.SetString("page_name", std::string("canvas"));
    properties.SetString("page_title", std::string("画布"));
    Kalvo::KLTrack::registerCommonProperties(properties);
    report(QStringLiteral("PCAddToCanvas"), record, index);
    report(QStringLiteral("PCResourceClick"), record, index);
}

void KLFontWidget::onCardFavourite(Grid grid, QPointer<KLFontCard> card, bool collected)
{
    if (m_bCardSelecting || !card)
        return;
    if (KLRecentFonts::currentAccount().isEmpty()) {
        m_bCardSelecting = true;
        card->setFontCollected(false);
        m_bCardSelecting = false;
        hide();
        KLMainFrame::instance()->showLoginView();
        // Why the sign-in opened, said inside it.
        klSubWinManager::instance()->showToastOverSignIn(tr("cut_FavouritesNeedSignIn"), Kalvo::KLToastEx::Info);
        return;
    }
    setControlsEnabled(false);
    const QString materialId = card->property("materialId").toString();
    if (grid == GridAll && collected) {
        FontMaterialInfo record;
        const int index = findRecord(materialId, record);
        report(QStringLiteral("PCResourceMark"), record, index);
    }
    if (m_pFontModel)
        m_pFontModel->collectFont(materialId, collected);
}
