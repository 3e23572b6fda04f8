// The plate card: its data, the card-mat picture, and dragging cards onto
// each other.
#include "platepushbutton.h"

#include "makepaint.h"

#include "common.h"
#include "makerecordutil.h"
#include "makeresources.h"
#include "makeunits.h"
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QHash>
#include <QPointer>

const char* const PlatePushButton::kMimeType = "application/plate-pb-item";

namespace {
const char* const kIndexFormat = "index";
const QRgb kHoverBlue = qRgb(222, 241, 254);

// The drag data the cards of this process made, with the parent of the card
// that made it. A drop from another process brings drag data of its own, so
// it never finds an entry here, whatever formats it copied.
QHash<const QMimeData*, QPointer<QWidget>>& ownDragData()
{
    // Built on the first call, so it exists before the first drag and is shared by all cards of
    // the process. The QPointer turns null when the parent is deleted, so a stale entry cannot
    // match a new grid.
    static QHash<const QMimeData*, QPointer<QWidget>> data;
    return data;
}
}

PlatePushButton::PlatePushButton(QWidget* parent)
    : QPushButton(parent)
    , m_mimeType(QLatin1String(kMimeType))
{
    ensureMakeResources();
    setFixedSize(184, 184);
    setIconSize(QSize(150, 160));
    setCursor(Qt::PointingHandCursor);
    setCheckable(true);
    setChecked(false);
    // Move events now also arrive with no button held; mouseMoveEvent drops those in its first
    // test.
    setMouseTracking(true);
    // The index is read at click time, so a card renumbered through setPlateIndex reports its new
    // number without a new connection.
    connect(this, &QPushButton::clicked, this, [this]() { emit sig_selectIndex(m_plateIndex); });
}

// Stores the whole state of the card but paints nothing itself: m_bRedraw makes the next
// paintEvent rebuild the thumbnail. The members are filled before updatePlateBackground runs,
// because that reads the plate type and the width from them.
void PlatePushButton::setPlateInfo(int index, STRUCT_BASE_PLATE_DATA plate, ADAPTER_SIZES_DATA plateSize,
                                   STRUCT_PAPER_DATA paper, QMap<int, ELEMENT_INFO> elements, QString plateKind,
                                   bool paperMode)
{
    m_plateIndex = index;
    m_plateData = std::move(plate);
    m_plateSize = std::move(plateSize);
    m_paperData = std::move(paper);
    m_elementMap = std::move(elements);
    m_plateKind = std::move(plateKind);
    m_bPaperMode = paperMode;
    m_bRedraw = true;
    updatePlateBackground();
    update();
}

void PlatePushButton::setElementData(QMap<int, ELEMENT_INFO> elements)
{
    m_elementMap = std::move(elements);
    m_bRedraw = true;
    updatePlateBackground();
    update();
}

void PlatePushButton::setPlateIndex(int index)
{
    m_plateIndex = index;
}

int PlatePushButton::getPlateIndex() const
{
    return m_plateIndex;
}

void PlatePushButton::hideOverlay()
{
    if (m_pOverlay)
        m_pOverlay->hide();
}

void PlatePushButton::updatePlateBackground()
{
    // For other plate types the picture of an earlier plate stays in m_cardPixmap; the painting
    // reads it only for "Card" plates.
    if (m_plateData.plateType != QLatin1String("Card"))
        return;
    m_cardPixmap = Common::Instance()->get(MakeUnits::cardPicturePath(m_plateSize.width * MakeUnits::kUnitsPerCm));
}

ADAPTER_SIZES_DATA PlatePushButton::findPaperSize(const QString& name) const
{
    return sizeByName(m_paperData.paperSizes, name);
}

// Builds the data and registers it under its address, which is what isOwnDrag looks up. The caller
// owns the result until it hands it on, as mouseMoveEvent does to its QDrag.
QMimeData* PlatePushButton::createDragMimeData() const
{
    auto* mime = new QMimeData;
    mime->setData(m_mimeType, m_mimeType.toLatin1());
    mime->setData(QLatin1String(kIndexFormat), QByteArray::number(m_plateIndex));
    mime->setText(text());
    ownDragData().insert(mime, parentWidget());
    // The entry must go when the data dies: a later QMimeData could get the same address and would
    // then pass as made here. The pointer serves only as a key and is not dereferenced.
    QObject::connect(mime, &QObject::destroyed, [mime]() { ownDragData().remove(mime); });
    return mime;
}

// Accepts a drag in three steps: the format, then the registry entry with the same parent as this
// card, then the source card if there is one. With a null source the entry alone decides.
bool PlatePushButton::isOwnDrag(const QMimeData* mime, QObject* source) const
{
    if (!mime || !mime->hasFormat(m_mimeType))
        return false;
    const auto made = ownDragData().constFind(mime);
    // The null test comes before the comparison because a deleted parent reads as null and would
    // equal the null parent of a card without one.
    if (made == ownDragData().constEnd() || made->isNull() || made->data() != parentWidget())
        return false;
    // A drag of this process names its card; it must be one of this grid.
    if (source) {
        const auto* card = qobject_cast<const PlatePushButton*>(source);
        if (!card || card->parentWidget() != parentWidget())
            return false;
    }
    return true;
}

int PlatePushButton::draggedIndex(const QMimeData* mime)
{
    // Text that is no number gives 0.
    return QString::fromLatin1(mime->data(QLatin1String(kIndexFormat))).toInt();
}

QPixmap PlatePushButton::dragPicture(const QPixmap& grabbed)
{
    QImage image = grabbed.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QColor deeper(QStringLiteral("#b9d7ec"));
    deeper.setAlpha(230);
    const QRgb swapped = deeper.rgba();
    // The image holds premultiplied pixels, so the new colour must be stored that way too: at
    // alpha 230 the channels 185, 215, 236 become 167, 194, 213.
    const QRgb premultiplied = qPremultiply(swapped);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = qUnpremultiply(line[x]);
            // Only exact matches are swapped, whatever their alpha; blended pixels at the edges of
            // text and icon keep their colour.
            if (qRed(p) == qRed(kHoverBlue) && qGreen(p) == qGreen(kHoverBlue) && qBlue(p) == qBlue(kHoverBlue))
                line[x] = premultiplied;
        }
    }
    QPixmap picture(grabbed.size());
    // The clip leaves the corners unpainted, so they must start out transparent; a new QPixmap has
    // undefined content.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(picture.rect()), 12, 12);
    painter.setClipPath(clip);
    painter.drawImage(QPoint(0, 0), image.scaled(picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return picture;
}

// Rebuilds the thumbnail when it is stale, then lets the button paint it as its icon. Small
// element maps are drawn on the spot, before the base call, so this same paint shows them. Large
// ones go to MakePaint::drawInTurn; until its callback has run, the flag stays set and the button
// paints the icon it has.
void PlatePushButton::paintEvent(QPaintEvent* event)
{
    if (m_bRedraw && m_elementMap.size() > MakePaint::kManyElements) {
        MakePaint::drawInTurn(this, [this] {
            m_bRedraw = false;
            drawCanvasImage();
            // The callback has replaced the icon, so another paint is asked for to show it.
            update();
        });
    } else if (m_bRedraw) {
        drawCanvasImage();
        m_bRedraw = false;
    }
    QPushButton::paintEvent(event);
}

void PlatePushButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->pos();
    QPushButton::mousePressEvent(event);
}

void PlatePushButton::mouseMoveEvent(QMouseEvent* event)
{
    // A drag needs the left button held and a move of at least the platform's drag distance from
    // the press point; shorter moves stay part of a click.
    if (!(event->buttons() & Qt::LeftButton)
        || (event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    // Dragging and receiving share one switch: a card that does not accept drops does not start a
    // drag either.
    if (acceptDrops()) {
        auto* drag = new QDrag(this);
        drag->setMimeData(createDragMimeData());
        drag->setHotSpot(event->pos());
        // The card is grabbed before the overlay is shown; afterwards the white label would cover
        // it in the picture.
        drag->setPixmap(dragPicture(grab()));
        if (!m_pOverlay) {
            m_pOverlay = new QLabel(this);
            m_pOverlay->setStyleSheet(QStringLiteral("QLabel{background: #FFFFFF;border: none;border-radius: 12px;}"));
            m_pOverlay->setFixedSize(size());
        }
        m_pOverlay->show();
        m_pOverlay->setGeometry(0, 0, m_pOverlay->width(), m_pOverlay->height());
        // Returns only when the drag has ended. The overlay is not hidden here, so it stays over
        // the card until hideOverlay is called on it.
        drag->exec(Qt::MoveAction);
    }
    event->accept();
    QPushButton::mouseMoveEvent(event);
}

void PlatePushButton::dragEnterEvent(QDragEnterEvent* event)
{
    if (isOwnDrag(event->mimeData(), event->source()))
        event->acceptProposedAction();
    QPushButton::dragEnterEvent(event);
}

void PlatePushButton::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void PlatePushButton::dragMoveEvent(QDragMoveEvent* event)
{
    if (isOwnDrag(event->mimeData(), event->source())) {
        event->acceptProposedAction();
        const QRect area = rect();
        // At the card width of 184 the middle is 92: x = 92 still counts as left, x = 93 as right.
        // The signal passes this on as its last argument.
        m_bLeft = !(event->pos().x() > area.x() + area.width() / 2);
        emit sig_curIndex(m_plateIndex, draggedIndex(event->mimeData()), m_bLeft);
    }
    QPushButton::dragMoveEvent(event);
}

void PlatePushButton::dropEvent(QDropEvent* event)
{
    if (isOwnDrag(event->mimeData(), event->source())) {
        hideOverlay();
        // The signal carries the index of the dragged card, not of the card it fell on.
        emit sig_dropOver(draggedIndex(event->mimeData()));
        event->acceptProposedAction();
    }
    QPushButton::dropEvent(event);
}
