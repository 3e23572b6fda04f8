/*
 * Keeps the swatches, the square, the hue bar and the text fields on one colour and turns user
 * input into sig_colorChanged. A hue drag runs from the bar to the square's setHue, and the
 * square's signal then reaches slot_colorDisplay; swatches and text fields have handlers of their
 * own. Code sets a colour through setColor, which writes the controls while m_writing is raised,
 * so that the signals they send back are dropped. The controls exist only after initUI.
 */
#include "colorsetwidget.h"

#include "colorhuebar.h"
#include "colorsvcanvas.h"
#include "cutpushbutton.h"
#include "klpushbutton.h"
#include "widgetresources.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const char* const kFieldStyle = "font-size: 14px;color: #171717;background:transparent;border:none;";
constexpr int kColumns = 7;

// Runs a write of the panel's own controls with the guard raised.
class WriteGuard
{
public:
    // Restores the old value instead of clearing the flag, so guards can nest: setColor raises it,
    // showHex raises it again, and the end of showHex leaves it raised until setColor returns.
    explicit WriteGuard(bool& flag)
        : m_flag(flag)
        , m_old(flag)
    {
        m_flag = true;
    }
    ~WriteGuard() { m_flag = m_old; }

private:
    bool& m_flag;
    bool m_old;
};

}

QStringList ColorSetWidget::presetColors()
{
    return {QStringLiteral("#ef9999"), QStringLiteral("#cf93da"), QStringLiteral("#9da8db"),
            QStringLiteral("#90caf8"), QStringLiteral("#a5d6a7"), QStringLiteral("#fef59c"),
            QStringLiteral("#ffcc80"), QStringLiteral("#f53636"), QStringLiteral("#9928b1"),
            QStringLiteral("#3f51b5"), QStringLiteral("#2296f3"), QStringLiteral("#4daf50"),
            QStringLiteral("#ffec3c"), QStringLiteral("#ff9702"), QStringLiteral("#b71b1b"),
            QStringLiteral("#49148b"), QStringLiteral("#3f51b5"), QStringLiteral("#1b237e"),
            QStringLiteral("#0e47a0"), QStringLiteral("#fac02e"), QStringLiteral("#e65002"),
            QStringLiteral("#ffffff"), QStringLiteral("#cccccc"), QStringLiteral("#999999"),
            QStringLiteral("#666666"), QStringLiteral("#333333"), QStringLiteral("#000000"),
            QStringLiteral("#8d5609")};
}

ColorSetWidget::ColorSetWidget(QWidget* parent)
    : QWidget(parent)
{
}

void ColorSetWidget::setSwatchSize(int width, int height)
{
    m_swatchSize = QSize(width, height);
}

void ColorSetWidget::setCanvasHeight(int height)
{
    m_canvasHeight = height;
}

void ColorSetWidget::setHueBarHeight(int height)
{
    m_hueBarHeight = height;
}

void ColorSetWidget::setSwatchSpacing(int spacing)
{
    m_swatchSpacing = spacing;
}

void ColorSetWidget::initUI()
{
    // m_canvas also serves as the sign that the panel is built; setColor checks it too.
    if (m_canvas)
        return;
    ensureWidgetResources();
    // This layout is installed only at the end of the method, so the controls are given their
    // parents explicitly.
    auto* mainLayout = new QVBoxLayout;
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_swatchGrid = new QGridLayout;
    m_swatchGrid->setContentsMargins(0, 0, 10, 10);
    m_swatchGrid->setSpacing(m_swatchSpacing);
    const QStringList palette = presetColors();
    for (int i = 0; i < palette.size(); ++i) {
        auto* swatch = new CutPushButton(this);
        swatch->setButtonType(18);
        swatch->setFixedSize(m_swatchSize);
        swatch->setBackColor(QColor(palette.at(i)));
        swatch->setBorderWidth(1);
        swatch->setBorderColor(QColor(0xEA, 0xEA, 0xEA));
        swatch->setBorderRadius(5);
        swatch->setProperty("style", "color");
        // onSwatchPressed reads the colour back from this property.
        swatch->setProperty("color", palette.at(i));
        // Seven swatches to a row, starting at grid row 1: index 9 goes to row 1 + 9 / 7 = 2,
        // column 9 % 7 = 2.
        m_swatchGrid->addWidget(swatch, 1 + i / kColumns, i % kColumns, Qt::AlignCenter);
        connect(swatch, &CutPushButton::buttonPressed, this, [this, swatch] { onSwatchPressed(swatch); });
        m_group->addButton(swatch);
        m_swatches << swatch;
    }
    mainLayout->addLayout(m_swatchGrid);

    m_canvas = new ColorSVCanvas(this);
    m_canvas->setFixedHeight(m_canvasHeight);
    mainLayout->addWidget(m_canvas);
    m_hueBar = new ColorHueBar(this, m_hueBarHeight);
    mainLayout->addWidget(m_hueBar);

    auto* bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(0, 0, 5, 0);
    bottomRow->setSpacing(18);
    auto* fieldFrame = new QFrame(this);
    fieldFrame->setStyleSheet(QStringLiteral("background:#EDEFF3;border:none;border-radius:4px;"));
    auto* fieldLayout = new QHBoxLayout(fieldFrame);
    fieldLayout->setContentsMargins(2, 0, 10, 0);
    fieldLayout->setSpacing(4);
    m_preview = new QLabel(fieldFrame);
    m_preview->setFixedSize(m_swatchSize);
    fieldLayout->addWidget(m_preview);
    m_hexEdit = new KLPushButton(fieldFrame, 20);
    m_hexEdit->setAlignment(Qt::AlignLeft);
    m_hexEdit->setObjectName(QStringLiteral("COLOR_LINEEDIT"));
    m_hexEdit->setStyleSheet(QString::fromLatin1(kFieldStyle));
    m_hexEdit->setToolTipInfo(tr("HEX"), QString(), QString());
    m_hexEdit->setTextInputMode(true);
    fieldLayout->addWidget(m_hexEdit);
    bottomRow->addWidget(fieldFrame);

    m_alphaEdit = new KLPushButton(this, 20);
    m_alphaEdit->hide();
    m_alphaEdit->setText(QStringLiteral("100%"));
    m_alphaEdit->setAlignment(Qt::AlignRight);
    m_alphaEdit->setStyleSheet(QString::fromLatin1(kFieldStyle));
    m_alphaEdit->setToolTipInfo(tr("cut_Opacity"), QString(), QString());
    m_alphaEdit->setTextInputMode(true);
    // Lets through digits and percent signs, also an empty text; onAlphaEdited takes care of the
    // range.
    m_alphaEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%]*")), m_alphaEdit));
    connect(m_alphaEdit, &KLPushButton::editingFinished, this, [this](const QString& text) {
        // Leaving the field untouched also finishes the editing, and must not report a colour.
        if (m_alphaEdit->valueEdit()->isModified())
            onAlphaEdited(text);
    });

    auto* pickButton = new QPushButton(this);
    pickButton->setStyleSheet(QStringLiteral("background-color:none;border:none;"));
    pickButton->setFixedSize(18, 18);
    pickButton->setIconSize(QSize(18, 18));
    pickButton->setIcon(QIcon(QStringLiteral(":/images/ToolBar_icon/colorExtractor.png")));
    pickButton->hide();
    bottomRow->addWidget(pickButton);
    mainLayout->addLayout(bottomRow);

    // Set before the connections below are made, because the square emits sig_colorChanged even
    // when code sets it.
    setColor(QColor(0, 0, 0), 1.0f);

    // The update flag travels along: while the bar is dragged the square reports with false, at
    // the release with true.
    connect(m_hueBar, &ColorHueBar::sig_valueChanged, m_canvas, &ColorSVCanvas::setHue);
    connect(m_canvas, &ColorSVCanvas::sig_colorChanged, this, [this](const QColor& color, bool update) {
        if (!m_writing)
            slot_colorDisplay(color, update);
    });
    // The field also finishes when it merely loses focus; only text the
    // user changed since the panel last wrote it is a new commit.
    connect(m_hexEdit, &KLPushButton::editingFinished, this, [this](const QString& text) {
        if (!m_writing && m_hexEdit->valueEdit()->isModified())
            slot_colorEdit(text);
    });
    setLayout(mainLayout);
}

void ColorSetWidget::setEditFont(const QFont& font)
{
    // The fields are null before initUI, and a font given then is not kept.
    if (m_hexEdit)
        m_hexEdit->setFont(font);
    if (m_hexEdit && m_hexEdit->valueEdit())
        m_hexEdit->valueEdit()->setFont(font);
    if (m_alphaEdit && m_alphaEdit->valueEdit())
        m_alphaEdit->valueEdit()->setFont(font);
}

void ColorSetWidget::setAlphaEditVisible(bool visible)
{
    if (m_alphaEdit)
        m_alphaEdit->setVisible(visible);
}

void ColorSetWidget::showHex(const QColor& color)
{
    WriteGuard guard(m_writing);
    // name() gives #rrggbb without the alpha, so opacity never shows up in this field.
    m_hexEdit->setText(color.name().toUpper());
}

void ColorSetWidget::showPreview(const QColor& color)
{
    m_preview->setStyleSheet(QStringLiteral("background-color:%1;border: 1px solid #EAEAEA;border-radius:5px;")
                                 .arg(color.name()));
}

// Turns "45%" into 0.45. Empty or unreadable text counts as 0, because toFloat returns 0 when it
// fails.
float ColorSetWidget::alphaFromText() const
{
    QString text = m_alphaEdit->text();
    text.remove(QLatin1Char('%'));
    return text.toFloat() / 100.0f;
}

// Shows a colour without emitting sig_colorChanged; before initUI it does nothing, and the colour
// is not stored either.
void ColorSetWidget::setColor(const QColor& color, float alpha)
{
    if (!m_canvas)
        return;
    WriteGuard guard(m_writing);
    m_color = color;
    m_alpha = alpha;
    // Greys have the hue -1, which the square would refuse, so the bar clamps it to 0 and the
    // square gets the bar's value. For #cccccc that means hue 0, saturation 0 and value 204, a
    // cursor on the left edge.
    m_hueBar->setValue(color.hsvHue());
    m_canvas->setHue(m_hueBar->value(), false);
    m_canvas->setSV(color.hsvSaturation(), color.value());
    // Field and chip are written from the given colour, not from the square, whose cursor holds
    // whole pixels and may stand for a slightly different one.
    showHex(color);
    // The cast cuts off fractions: an alpha of 0.755 shows as 75%.
    m_alphaEdit->setText(QStringLiteral("%1%").arg(int(alpha * 100)));
    showPreview(color);
    update();
    updateGeometry();
}

// Follows the square: each call refreshes the field and the chip, but only one with update true is
// reported, which keeps a drag from flooding the listeners.
void ColorSetWidget::slot_colorDisplay(const QColor& color, bool update)
{
    {
        // The guard ends with this block, before the signal goes out, so a listener that calls
        // back into the panel does not find m_writing still raised.
        WriteGuard guard(m_writing);
        showHex(color);
        m_alphaEdit->setText(QStringLiteral("%1%").arg(int(m_alpha * 100)));
        showPreview(color);
    }
    if (update)
        emit sig_colorChanged(color, m_alpha);
}

void ColorSetWidget::onSwatchPressed(CutPushButton* swatch)
{
    const QColor colour(swatch->property("color").toString());
    showHex(colour);
    showPreview(colour);
    // Redraws the whole group, so that a swatch selected earlier also shows its present state.
    for (QAbstractButton* button : m_group->buttons())
        button->update();
    QString opacity = m_alphaEdit->text();
    opacity.remove(QLatin1Char('%'));
    const float a = float(opacity.toInt()) / 100.0f;
    setColor(colour, a);
    m_canvas->setHue(m_hueBar->value(), false);
    emit sig_colorChanged(colour, 1.0f);
}

// Commits the text of the hex field. "2296F3" becomes "#2296F3"; QColor also takes short forms and
// colour names, so "red" is accepted and setColor then rewrites it as "#FF0000".
void ColorSetWidget::slot_colorEdit(const QString& typed)
{
    QString text = typed;
    static const QRegularExpression sixDigits(QStringLiteral("^([A-Fa-f0-9]{6})$"));
    if (!text.startsWith(QLatin1Char('#')) && sixDigits.match(text).hasMatch()) {
        text.prepend(QLatin1Char('#'));
        WriteGuard guard(m_writing);
        m_hexEdit->setText(text);
    }
    // Text that names no colour stays in the field, and neither the other controls nor the
    // listeners hear of it.
    if (!QColor::isValidColor(text))
        return;
    const QColor parsed(text);
    const float a = alphaFromText();
    setColor(parsed, a);
    emit sig_colorChanged(parsed, a);
}

// Commits the opacity as a share of 100: "45%" reports 0.45, "150%" is cut to 100% in the field
// too, and an empty text counts as 0. The colour comes from the hex field.
void ColorSetWidget::onAlphaEdited(const QString& typed)
{
    QString text = typed;
    text.remove(QLatin1Char('%'));
    bool ok = false;
    int n = text.toInt(&ok);
    // toInt fails on an empty text, which leaves n at 0, and on overflow, where 101 leads into the
    // cut to 100 below.
    if (!ok && !text.isEmpty())
        n = 101; // more digits than an int holds
    if (n > 100) {
        n = 100;
        m_alphaEdit->setText(QStringLiteral("100%"));
    }
    QColor colour(m_hexEdit->text());
    if (!colour.isValid())
        return;
    // Marks the text as committed, so that losing the focus later does not report it again. After
    // the return above it stays marked as edited.
    m_alphaEdit->valueEdit()->setModified(false);
    colour.setAlphaF(n / 100.0);
    showPreview(colour);
    emit sig_colorChanged(colour, float(n) / 100.0f);
}
