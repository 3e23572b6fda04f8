/*
 * Fills the widgets of a generated form and keeps the card's collected, selected and default
 * states beside them. Setters change state and look without emitting anything; the signals come
 * only from the mouse press and button handlers, which call the same setters first. The selected
 * look is made by swapping one piece of text in the panel's style sheet, so that sheet and the
 * border constants have to agree.
 */
#include "klfontcard.h"

#include "kitimage.h"
#include "ui_klfontcard.h"

#include <QFontMetrics>
#include <QIcon>
#include <QRandomGenerator>

namespace Kalvo {

namespace {

// Both strings are searched for in the panel's style sheet. They must match the border text
// written in the constructor character for character, or selecting a card changes nothing visible.
const char* const kBorderNormal = "border: 1px solid #EAEAEA;";
const char* const kBorderSelected = "border: 1px solid #23D0D8;";

const QStringList& backgroundRules()
{
    static const QStringList rules = {
        QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.33 #F4FBFD, stop: 1 rgba(255, 255, 255, 0));"),
        QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.33 #F4EFFC, stop: 1 rgba(239, 249, 252, 0));"),
        QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.33 #F0EFFC,stop: 1 rgba(239, 249, 252, 0));"),
        QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.33 #FAEFFC,stop: 1 rgba(239, 249, 252, 0));"),
        QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.33 #FCEFF5,stop: 1 rgba(239, 249, 252, 0));"),
        QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.33 #F0FCEF, stop: 1 rgba(239, 249, 252, 0));"),
        QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.33 #EFFCF9, stop: 1 rgba(239, 249, 252, 0));"),
        QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.33 #EFF5FC,stop: 1 rgba(239, 249, 252, 0));"),
        QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.33 #FCF9EF, stop: 1 rgba(252, 249, 239, 0));"),
        QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.33 #EAFFFE, stop: 1 rgba(239, 249, 252, 0));"),
    };
    return rules;
}

QString currencySign(const QString& currency)
{
    if (currency == QLatin1String("CNY"))
        return QString(QChar(0xFFE5));   // full-width yen sign
    if (currency == QLatin1String("USD"))
        return QStringLiteral("$");
    // Other codes are put before the amount unchanged: EUR and 12.5 give "EUR12.50".
    return currency;
}

}

KLFontCard::KLFontCard(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::KLFontCard)
    , m_backgrounds(backgroundRules())
{
    // Creates the child widgets; every ui-> access below depends on it.
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->labDefault->hide();
    ui->btnChangeCollect->show();
    ui->labFontPrice->show();
    ui->btnChangeCollect->setIcon(QIcon(QStringLiteral(":/images/card/not_collect.png")));
    setCursor(Qt::PointingHandCursor);

    // The upper bound is exclusive, so ten rules give 0 to 9. The choice is made anew for each
    // card and is not tied to its font.
    int index = int(QRandomGenerator::global()->bounded(quint32(m_backgrounds.size())));
    if (index >= m_backgrounds.size())
        index = 0;
    ui->widgetMain->setStyleSheet(
        QStringLiteral("QWidget#widgetMain{border: 1px solid #EAEAEA; border-radius:6px; %1}").arg(m_backgrounds.at(index)));
    // Before the first show Qt keeps a panel's first rules when its children
    // have style sheets of their own; once polished it takes every change,
    // so a card selected before it is shown shows the teal border.
    ensurePolished();
}

KLFontCard::~KLFontCard()
{
    // Frees only the struct of pointers; the child widgets are deleted by their parent.
    delete ui;
}

void KLFontCard::setFontId(QString id)
{
    m_fontId = id;
}

QString KLFontCard::getFontId() const
{
    return m_fontId;
}

void KLFontCard::setFontName(QString name)
{
    // Shortens the name to 170 pixels in the label's own font. The full name goes into the tooltip
    // when something was cut off.
    const QString elided = QFontMetrics(ui->labFontName->font()).elidedText(name, Qt::ElideRight, 170);
    if (elided != name)
        ui->labFontName->setToolTip(name);
    ui->labFontName->setText(elided);
}

void KLFontCard::setFontPrice(bool isFree, double price, QString currency, bool discounted, bool showOriginal)
{
    if (isFree) {
        // A free font shows the translated word alone; price, currency and the discount flags are
        // ignored.
        showPrice(tr("cut_CFree"), false);
        return;
    }
    // Two decimals at all times: CNY and 12.5 give the yen sign and 12.50. The price is struck out
    // only if it is discounted and the original is to be shown.
    showPrice(currencySign(currency) + QString::number(price, 'f', 2), discounted && showOriginal);
}

void KLFontCard::setFontPriceText(QString text, bool discounted, bool showOriginal)
{
    showPrice(text, discounted && showOriginal);
}

void KLFontCard::showPrice(const QString& text, bool strikeOut)
{
    if (strikeOut) {
        QFont font = ui->labFontPrice->font();
        font.setStrikeOut(true);
        ui->labFontPrice->setFont(font);
    }
    ui->labFontPrice->setText(text);
    // Measured after the font is set, so the width fits the text as drawn, plus 10 pixels of room:
    // a 42 px text gets a 52 px label.
    ui->labFontPrice->setFixedWidth(QFontMetrics(ui->labFontPrice->font()).horizontalAdvance(text) + 10);
}

void KLFontCard::setFontThumbnail(QString path)
{
    const QPixmap picture = loadPicture(path);
    // A picture that could not be loaded clears the label, whereas the QPixmap overload keeps the
    // current picture when given a null one.
    ui->labFontPic->setPixmap(
        picture.isNull() ? QPixmap()
                         : picture.scaled(ui->labFontPic->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void KLFontCard::setFontThumbnail(QPixmap picture)
{
    if (picture.isNull())
        return;
    ui->labFontPic->setPixmap(picture.scaled(ui->labFontPic->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void KLFontCard::setFontCollected(bool collected)
{
    // Emits nothing, so callers can set the state from stored data without getting it reported
    // back as a click.
    m_collected = collected;
    ui->btnChangeCollect->setIcon(QIcon(collected ? QStringLiteral(":/images/card/collect.png")
                                                  : QStringLiteral(":/images/card/not_collect.png")));
}

bool KLFontCard::isFontCollected() const
{
    return m_collected;
}

void KLFontCard::setFontSelected(bool selected)
{
    // Skips setting the style sheet again when nothing changes, which spares Qt a restyle.
    if (selected == m_selected)
        return;
    m_selected = selected;
    // Edits the current sheet instead of building a new one, so the background picked at random in
    // the constructor survives.
    QString style = ui->widgetMain->styleSheet();
    if (selected)
        style.replace(QLatin1String(kBorderNormal), QLatin1String(kBorderSelected));
    else
        style.replace(QLatin1String(kBorderSelected), QLatin1String(kBorderNormal));
    ui->widgetMain->setStyleSheet(style);
}

bool KLFontCard::isFontSelected() const
{
    return m_selected;
}

void KLFontCard::setFontSelectedReal(bool selected)
{
    // Kept apart from m_selected: it changes nothing in the card's look and emits nothing.
    m_selectedReal = selected;
}

bool KLFontCard::isFontSelectedReal() const
{
    return m_selectedReal;
}

void KLFontCard::setAsDefaultFont(bool isDefault)
{
    m_default = isDefault;
    // The default label takes the place of the price and the collect button, so the two groups are
    // never shown together by this call.
    ui->labFontPrice->setVisible(!isDefault);
    ui->btnChangeCollect->setVisible(!isDefault);
    ui->labDefault->setVisible(isDefault);
}

bool KLFontCard::isDefaultFont()
{
    return m_default;
}

void KLFontCard::mousePressEvent(QMouseEvent* event)
{
    // Toggles first, so the signal carries the new state: pressing an unselected card emits true.
    setFontSelected(!m_selected);
    emit fontSelectedChanged(m_selected);
    QWidget::mousePressEvent(event);
}

// The name follows Qt's on_object_signal pattern, by which setupUi connects the slot; renaming
// this method or the button breaks that link without a compile error.
void KLFontCard::on_btnChangeCollect_clicked()
{
    setFontCollected(!m_collected);
    emit fontCollectedChanged(m_collected);
}

}
