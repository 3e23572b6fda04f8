// The print-then-cut page the printer gets, and the printer's questions about
// the paper.
#include "matersetwidget.h"

#include "logcategories.h"
#include "makepaint.h"
#include "makerecordutil.h"
#include "matercard.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>

#include <cmath>

using namespace matercard;

namespace {

// Four pixels a mat unit: about 288 per inch.
constexpr double kPixelsPerUnit = 4.0;
// The largest sheet the card renders, cm a side (well over A2); a larger or
// broken paper record gives no page rather than gigabytes of pixels.
constexpr double kMaxSheetCm = 60.0;

// A page side in pixels, or 0 when the paper's side is no sane length.
int pageSide(double cm)
{
    if (!qIsFinite(cm) || cm <= 0 || cm > kMaxSheetCm)
        return 0;
    return int(cm * kUnitsPerCm * kPixelsPerUnit);
}

double units(double cm)
{
    return MakeUnits::safeLength(cm) * kUnitsPerCm;
}

}

void MaterSetWidget::drawPcImage()
{
    if (!m_paperMode)
        return;
    const int pixelWidth = pageSide(m_paperData.width);
    const int pixelHeight = pageSide(m_paperData.height);
    m_pcImage = pixelWidth > 0 && pixelHeight > 0 ? QImage(pixelWidth, pixelHeight, QImage::Format_RGB32) : QImage();
    if (m_pcImage.isNull()) {
        qCCritical(lcMake) << "drawPcImage Failed to create image. Possible causes:";
        const double side = kUnitsPerCm * kPixelsPerUnit;
        qCCritical(lcMake).noquote() << "- Invalid dimensions:"
                                     << QStringLiteral("%1x%2").arg(std::trunc(m_paperData.width * side), 0, 'f', 0)
                                            .arg(std::trunc(m_paperData.height * side), 0, 'f', 0);
        return;
    }
    m_pcImage.fill(QColor(100, 100, 100, 0));

    const QRectF& border = m_plateData.marginRect1;
    const QRectF R(0, 0, units(m_plateData.plateWidth), units(m_plateData.plateHeight));
    const QRectF A = shrink(R, border);
    const QRectF P(A.x(), A.y(), units(m_paperData.width), units(m_paperData.height));
    const QRectF K = shrink(P, m_paperData.markInsets);
    QTransform B = QTransform::fromTranslate(-units(border.x()), -units(border.y()));
    B *= QTransform::fromScale(kPixelsPerUnit, kPixelsPerUnit);

    QPainter painter(&m_pcImage);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(B);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(P);

    MakePaint::drawMachineRegistrationMarks(painter, P, K);

    // Only the print paths reach the sheet, in their own colours: the sheet
    // is white whatever the mat's colour.
    MakePaint::forEachShownEntry(m_elementInfoMap, [&](const PATH_INFO& x, bool) {
        if (x.cutType != QLatin1String("_ct_pc"))
            return;
        QPen pen = MakePaint::outlinePen(x.elementData.pen);
        QBrush brush = x.brush;
        MakePaint::stylePrint(x, pen, brush);
        painter.setPen(pen);
        painter.setBrush(brush);
        MakePaint::drawEntry(painter, x, B);
    });
}

QImage MaterSetWidget::getPcImage()
{
    // A card changed while it was not painted still hands out its new page.
    if (m_previewDirty) {
        drawPcImage();
        m_previewDirty = false;
    }
    return m_pcImage;
}

QPageSize MaterSetWidget::getPageSize() const
{
    if (!m_paperMode || !m_sizeCombo)
        return QPageSize(QPageSize::A4);
    // The entry carries the paper record; its name picks the page.
    const QVariant data = m_sizeCombo->currentData(Qt::UserRole);
    const QString name =
        data.userType() == qMetaTypeId<STRUCT_PAPER_DATA>() ? data.value<STRUCT_PAPER_DATA>().name : data.toString();
    static const struct
    {
        const char* name;
        QPageSize::PageSizeId id;
    } pages[] = {{"A4", QPageSize::A4},         {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal},
                 {"Tabloid", QPageSize::Tabloid}, {"A3", QPageSize::A3},         {"A5", QPageSize::A5}};
    for (const auto& page : pages) {
        if (name == QLatin1String(page.name))
            return QPageSize(page.id);
    }
    return QPageSize(QPageSize::A4);
}

QString MaterSetWidget::getPaperName() const
{
    return m_sizeLabel ? m_sizeLabel->text() : QString();
}
