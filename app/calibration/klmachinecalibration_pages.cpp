// Calibration wizard: the pages of both stacks, the result choosers and the
// machine-disconnected and not-supported popups.
#include "klmachinecalibration.h"

#include "calibraresultitemdelegate.h"
#include "resultcombobox.h"
#include "resultpicturelayout.h"

#include "devicemanager.h"
#include "klmainframe.h"
#include "klmainwindow.h"

#include "common.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const char* const kTitleStyle = "color: #191A1A; font-size: 18px;";
const char* const kBodyStyle = "color: #464747; font-size: 14px;";

QLabel* styledLabel(const QString& text, const char* style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QString::fromLatin1(style));
    label->setAlignment(Qt::AlignCenter);
    // Translations differ in length, so a long text wraps instead of widening the page.
    label->setWordWrap(true);
    return label;
}

QLabel* pictureLabel(const QString& path, int width, int height, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignCenter);
    const QPixmap picture(path);
    // A picture that fails to load leaves an empty label of the same fixed size, so the layout
    // around it doesn't move.
    if (!picture.isNull())
        label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

// The result picture the user reads the lines by: the printed sheet with the
// labels of its lines, 1 to 16 along the top and A to P down the right side
// (T7, laid out so that no two labels run together), or the seven numbered
// lines (blade).
QLabel* resultPicture(bool t7, int width, int height, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("resultPicture"));
    label->setFixedSize(width, height);
    // The pixmap has twice the pixels in each direction and carries that ratio, so the painter
    // still works in label units. A label of 170 x 225 gets 340 x 450 pixels and stays sharp on
    // dense screens.
    const qreal scale = 2.0;
    QPixmap picture(int(width * scale), int(height * scale));
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(190, 194, 194), 2));
    painter.setBrush(QColor(247, 247, 247));
    painter.drawRect(QRectF(1, 1, width - 2, height - 2));
    QFont font = painter.font();
    // Set before the layout is computed, because t7ResultLayout receives this font and the labels
    // are then drawn with it. Changing the font after that call would part the label boxes from
    // the text.
    font.setPixelSize(t7 ? 8 : 12);
    painter.setFont(font);
    const QPen ink(QColor(61, 61, 61), 1);
    const QPen cut(QColor(35, 180, 190), 1.5);
    if (t7) {
        const T7ResultLayout layout = t7ResultLayout(QSizeF(width, height), font);
        const qreal top = layout.top, band = layout.band;
        // The layout has to supply at least 16 entries in columns, numbers, rows and letters,
        // since at() doesn't accept an index past the end.
        for (int n = 0; n < 16; ++n) {
            const qreal x = layout.columns.at(n);
            painter.setPen(ink);
            painter.drawLine(QPointF(x, top), QPointF(x, top + 4));
            painter.drawLine(QPointF(x, top + band - 4), QPointF(x, top + band));
            painter.setPen(cut);
            // The cut line drifts against its printed ticks by 0.35 per step. Label 1 (n = 0) lies
            // 2.8 to the right, label 9 (n = 8) falls exactly between its ticks, and label 16 lies
            // 2.45 to the left.
            painter.drawLine(QPointF(x - (n - 8) * 0.35, top + 4), QPointF(x - (n - 8) * 0.35, top + band - 4));
            painter.setPen(ink);
            painter.drawText(layout.numbers.at(n), Qt::AlignCenter, QString::number(n + 1));
        }
        const qreal right = layout.right, length = layout.length;
        for (int l = 0; l < 16; ++l) {
            const qreal y = layout.rows.at(l);
            painter.setPen(ink);
            painter.drawLine(QPointF(right, y), QPointF(right - 4, y));
            painter.drawLine(QPointF(right - length + 4, y), QPointF(right - length, y));
            painter.setPen(cut);
            painter.drawLine(QPointF(right - 4, y + (l - 8) * 0.3), QPointF(right - length + 4, y + (l - 8) * 0.3));
            painter.setPen(ink);
            painter.drawText(layout.letters.at(l), Qt::AlignCenter, QString(QChar('A' + l)));
        }
    } else {
        const qreal top = 30, bottom = height - 30;
        for (int j = 1; j <= 7; ++j) {
            const qreal y = top + (j - 1) * (bottom - top) / 6;
            painter.setPen(QPen(QColor(190, 194, 194), 2));
            painter.drawLine(QPointF(width * 0.3, y), QPointF(width * 0.85, y));
            painter.setPen(cut);
            painter.drawLine(QPointF(width * 0.3, y + (j - 4) * 1.2), QPointF(width * 0.85, y + (j - 4) * 1.2));
            painter.setPen(ink);
            painter.drawText(QRectF(width * 0.3 - 26, y - 8, 20, 16), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(j));
        }
    }
    // The painter must let go of the pixmap before the label takes its copy.
    painter.end();
    label->setPixmap(picture);
    return label;
}

QPushButton* pageButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    // Named before ensurePolished() runs, so that a style sheet rule chosen by object name already
    // applies when the text is measured.
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(38);
    // Room for the text and a margin on each side, whatever the language.
    button->ensurePolished();
    // The minimum of 164 holds for texts up to 116 wide; a text of 150 gives 198.
    button->setMinimumWidth(qMax(164, button->fontMetrics().horizontalAdvance(text) + 48));
    return button;
}

// stretch, second button (if any), first button, stretch.
QHBoxLayout* buttonRow(QPushButton* second, QPushButton* first)
{
    // The second button may be null, as finishPage passes it for print-then-cut. The first is
    // added without a test and must exist.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addStretch();
    if (second)
        row->addWidget(second);
    row->addWidget(first);
    row->addStretch();
    return row;
}

QVBoxLayout* block(int spacing, const QMargins& margins = QMargins())
{
    // Created without a parent, so the caller has to put it into a widget or another layout, which
    // then owns it.
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

// Names the frame for the style sheet and gives it a vertical layout.
QVBoxLayout* framedColumn(QFrame* frame, const char* name, int spacing, const QMargins& margins = QMargins())
{
    frame->setObjectName(QLatin1String(name));
    QVBoxLayout* layout = block(spacing, margins);
    // Expects a frame without a layout, since Qt doesn't replace one that is already set. The
    // returned layout belongs to the frame, and callers just add to it.
    frame->setLayout(layout);
    return layout;
}

// A 178 x 178 picture above a body text of width 260.
QVBoxLayout* pictureColumn(const QString& picture, const QString& text, QWidget* parent)
{
    QVBoxLayout* column = block(12);
    column->addWidget(pictureLabel(picture, 178, 178, parent), 0, Qt::AlignCenter);
    QLabel* body = styledLabel(text, kBodyStyle, parent);
    // With the width fixed, a longer translation grows downwards, and the two columns of a page
    // stay equally wide.
    body->setFixedWidth(260);
    column->addWidget(body, 0, Qt::AlignHCenter);
    return column;
}

QHBoxLayout* twoColumns(QVBoxLayout* left, QVBoxLayout* right)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    // The stretches at both ends keep the pair centred. Adding the columns hands them over to this
    // row.
    row->addStretch();
    row->addLayout(left);
    row->addLayout(right);
    row->addStretch();
    return row;
}

QLabel* movieLabel(int side, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(side, side);
    // The label is the movie's parent because setMovie() doesn't take ownership; the movie is thus
    // freed together with the label.
    auto* movie = new QMovie(QStringLiteral(":/images/calication/loadinggif.gif"), QByteArray(), label);
    movie->setScaledSize(label->size());
    // The speed is a percentage, so the animation runs three times as fast as stored.
    movie->setSpeed(300);
    label->setMovie(movie);
    movie->start();
    return label;
}

// Returns the area for the page layout and hands the frame to be filled back through content,
// which must point to a valid variable. The area carries the object name for the style sheet; the
// inner frame stays unnamed.
QScrollArea* contentScrollArea(QWidget* parent, QFrame** content)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("CALIBRA_CONTENT_FRAME"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFixedHeight(412);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    *content = new QFrame(area);
    // The area owns the frame from here on. It is still empty: the caller sets its layout, and the
    // resizable setting lets the frame follow the size of the area.
    area->setWidget(*content);
    return area;
}

}

// Builds the two-column guide shared by the three guide pages, which differ in pictures, texts and
// the slot behind the button. nextSlot has to be a string made by SLOT().
QFrame* KLMachineCalibration::guidePage(const QString& leftPicture, const QString& leftText,
                                        const QString& rightPicture, const QString& rightText, const char* nextSlot)
{
    auto* page = new QFrame(this);
    QVBoxLayout* layout = framedColumn(page, "CALIBRA_MAIN_FRAME", 16, QMargins(0, 0, 0, 16));
    auto* content = new QFrame(page);
    QVBoxLayout* contentLayout = framedColumn(content, "CALIBRA_CONTENT_FRAME", 20, QMargins(0, 52, 0, 0));
    contentLayout->addWidget(styledLabel(tr("cut_guide_title2"), kTitleStyle, content));
    contentLayout->addLayout(twoColumns(pictureColumn(leftPicture, leftText, content),
                                        pictureColumn(rightPicture, rightText, content)));
    contentLayout->addStretch();
    // The stretch gives spare height to the content, which keeps the button at the bottom edge.
    layout->addWidget(content, 1);
    QPushButton* next = pageButton(tr("cut_Next"), QStringLiteral("CALIBRA_FIRST_BTN"), page);
    // Connected by name, so the compiler doesn't check it. A renamed slot, or one no longer
    // declared as a slot, shows up just as a warning at run time and a button that does nothing.
    connect(next, SIGNAL(clicked()), this, nextSlot);
    layout->addWidget(next, 0, Qt::AlignCenter);
    return page;
}

QFrame* KLMachineCalibration::initKBGuidePage()
{
    return guidePage(QStringLiteral(":/images/machineCalibration/KB.png"), tr("cut_setblader1"),
                     QStringLiteral(":/images/machineCalibration/calibraView.png"), tr("cut_setblader2"),
                     SLOT(slot_KBNextBtnClicked()));
}

// Leads to the same slot as initKBGuidePage, so the step after the guide must suit both variants.
QFrame* KLMachineCalibration::initKBGuidePageT7()
{
    return guidePage(QStringLiteral(":/images/machineCalibration/KB_blade.png"), tr("cut_clamp"),
                     QStringLiteral(":/images/machineCalibration/T7_calibraView.png"),
                     tr("cut_upperleft_calibration_table"), SLOT(slot_KBNextBtnClicked()));
}

QFrame* KLMachineCalibration::initPCGuidePage()
{
    return guidePage(QStringLiteral(":/images/machineCalibration/pen.png"), tr("cut_Insert_pen"),
                     QStringLiteral(":/images/machineCalibration/paper.png"), tr("cut_place_A4"),
                     SLOT(slot_PCNextBtnClicked()));
}

// Has no button of its own: the user acts on the machine, and the stack has to be moved on from
// outside the page.
QFrame* KLMachineCalibration::platePage(const QString& leftPicture)
{
    auto* page = new QFrame(this);
    QVBoxLayout* layout = framedColumn(page, "CALIBRA_CONTENT_TOP_FRAME", 20, QMargins(0, 52, 0, 52));
    layout->addWidget(styledLabel(tr("cut_guide_title3"), kTitleStyle, page));
    layout->addLayout(twoColumns(pictureColumn(leftPicture, tr("cut_feedslot"), page),
                                 pictureColumn(QStringLiteral(":/images/machineCalibration/paperKey.png"),
                                               tr("cut_press_load"), page)));
    layout->addStretch();
    return page;
}

QFrame* KLMachineCalibration::initKBPlatePage()
{
    // The kind is read once, while the page is built. It must be set before the pages are created,
    // and changing it later doesn't change the pictures or texts already chosen; the other
    // builders that test it work the same way.
    return platePage(m_calibrationKind == MachCal_PrintThenCut
                         ? QStringLiteral(":/images/machineCalibration/KBPlateGuide_T7.png")
                         : QStringLiteral(":/images/machineCalibration/KBPlateGuide.png"));
}

QFrame* KLMachineCalibration::initPCPlatePage()
{
    return platePage(QStringLiteral(":/images/machineCalibration/PCPlateGuide.png"));
}

// Builds the print step for all kinds. The description, the picture and both buttons are kept in
// members so that other methods can reach them after the page is built.
QFrame* KLMachineCalibration::initPrintPage()
{
    auto* page = new QFrame(this);
    QVBoxLayout* layout = framedColumn(page, "CALIBRA_MAIN_FRAME", 16, QMargins(0, 0, 0, 16));
    auto* content = new QFrame(page);
    QVBoxLayout* contentLayout = framedColumn(content, "CALIBRA_CONTENT_FRAME", 20);
    contentLayout->addStretch();
    QVBoxLayout* texts = block(8);
    texts->addWidget(styledLabel(tr("cut_print_calibration"), kTitleStyle, content));
    const bool t7 = m_calibrationKind == MachCal_PrintThenCut;
    m_printDescLabel = styledLabel(t7 ? tr("cut_printDesc") : tr("cut_print_send"), kBodyStyle, content);
    texts->addWidget(m_printDescLabel);
    contentLayout->addLayout(texts);
    if (t7) {
        m_printImageLabel = pictureLabel(QStringLiteral(":/images/machineCalibration/tobeprint.png"), 198, 225, content);
    } else if (m_calibrationKind == MachCal_Blade) {
        m_printImageLabel =
            pictureLabel(QStringLiteral(":/images/machineCalibration/calibraView1.png"), 170, 225, content);
    } else {
        // The pen run shows no picture here, but an empty label keeps the member pointing to a
        // real widget.
        m_printImageLabel = new QLabel(content);
    }
    contentLayout->addWidget(m_printImageLabel, 0, Qt::AlignCenter);
    contentLayout->addStretch();
    layout->addWidget(content, 1);

    m_printedButton = pageButton(tr("cut_printed_calibration"), QStringLiteral("CALIBRA_SECOND_BTN"), page);
    m_printButton = pageButton(tr("cut_send"), QStringLiteral("CALIBRA_FIRST_BTN"), page);
    connect(m_printedButton, &QPushButton::clicked, this, &KLMachineCalibration::slot_printedBtnClicked);
    connect(m_printButton, &QPushButton::clicked, this, &KLMachineCalibration::slot_sendPrintBtnClicked);
    // The button for an already printed sheet stands on the left, the one that sends the print on
    // the right.
    layout->addLayout(buttonRow(m_printedButton, m_printButton));
    return page;
}

// Like platePage it offers no button, as the start comes from the key on the machine shown in the
// picture.
QFrame* KLMachineCalibration::initKBStartPage()
{
    auto* page = new QFrame(this);
    QVBoxLayout* layout = framedColumn(page, "CALIBRA_CONTENT_TOP_FRAME", 20, QMargins(0, 52, 0, 52));
    QVBoxLayout* texts = block(8);
    texts->addWidget(styledLabel(tr("cut_StartCal"), kTitleStyle, page));
    texts->addWidget(styledLabel(
        m_calibrationKind == MachCal_PrintThenCut ? tr("cut_StartCal_T7") : tr("cut_btnclick_start"), kBodyStyle,
        page));
    layout->addLayout(texts);
    layout->addWidget(pictureLabel(QStringLiteral(":/images/machineCalibration/startKey.png"), 178, 178, page), 0,
                      Qt::AlignCenter);
    layout->addStretch();
    return page;
}

// The animation, title and hint are kept in members so they can be changed while the page is
// shown. The warning not to exit is the same throughout and isn't kept.
QFrame* KLMachineCalibration::initKBCalibratingPage()
{
    auto* page = new QFrame(this);
    QVBoxLayout* layout = framedColumn(page, "CALIBRA_FRAME_BG", 24, QMargins(0, 64, 0, 64));
    layout->addStretch();
    QVBoxLayout* top = block(12);
    m_calibratingImageLabel = movieLabel(100, page);
    top->addWidget(m_calibratingImageLabel, 0, Qt::AlignCenter);
    m_calibratingTitleLabel =
        styledLabel(tr("cut_Calibrating"), "color: #191A1A; font-size: 18px;font-weight: bold;", page);
    top->addWidget(m_calibratingTitleLabel);
    layout->addLayout(top);
    QVBoxLayout* hints = block(8);
    m_calibratingHintLabel =
        styledLabel(m_calibrationKind == MachCal_PrintThenCut ? tr("cut_PresscontinueT7") : tr("cut_pressbtn_pause"),
                    "color: #191A1A; font-size: 14px;font-weight: bold;", page);
    hints->addWidget(m_calibratingHintLabel);
    hints->addWidget(styledLabel(tr("cut_not_exit"), kBodyStyle, page));
    layout->addLayout(hints);
    layout->addStretch();
    return page;
}

// The simpler counterpart for the pen stack: nothing on it is kept in a member, so it stays as
// built.
QFrame* KLMachineCalibration::initPCCalibratingPage()
{
    auto* page = new QFrame(this);
    QVBoxLayout* layout = framedColumn(page, "CALIBRA_FRAME_BG", 20);
    layout->addStretch();
    layout->addWidget(movieLabel(60, page), 0, Qt::AlignCenter);
    QVBoxLayout* texts = block(8);
    texts->addWidget(styledLabel(tr("cut_Calibrating"), kTitleStyle, page));
    texts->addWidget(styledLabel(tr("cut_not_exit"), kBodyStyle, page));
    layout->addLayout(texts);
    layout->addStretch();
    return page;
}

// Makes a combo box whose visible text comes from a label laid over it. The label starts with the
// placeholder, and slot_resultChanged later puts the chosen entry there, so both must be kept in
// step.
QComboBox* KLMachineCalibration::createChooser(const QFont& font, QWidget* parent, const QString& placeholder)
{
    auto* chooser = new ResultComboBox(parent);
    chooser->setCursor(Qt::PointingHandCursor);
    // White hides the combo box's own text, which would otherwise show through beneath the label.
    chooser->setStyleSheet(QStringLiteral("QComboBox{color: #FFFFFF;}"));
    chooser->setFixedSize(400, 36);
    chooser->setFont(font);
    // The chooser is passed as parent because setItemDelegate() doesn't take ownership.
    chooser->setItemDelegate(new CalibraResultItemDelegate(chooser));
    auto* label = new QLabel(placeholder, chooser);
    label->setStyleSheet(QStringLiteral("QLabel{color:#BEC2C2;}"));
    // Without this the label would catch the clicks and the list beneath it wouldn't open.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Stored as QObject* and read back as exactly that type in slot_resultChanged and
    // initKBResultPage. Storing it as QLabel* under another type or changing the property name
    // would need the same change there.
    chooser->setProperty("label", QVariant::fromValue<QObject*>(label));
    auto* layout = new QHBoxLayout(chooser);
    // The wide right margin keeps the label off the drop-down arrow.
    layout->setContentsMargins(12, 8, 40, 8);
    layout->addWidget(label);
    return chooser;
}

// Fills a chooser with the 16 lines of one side of the sheet, each carrying its offset as item
// data. Both offset lists therefore need at least 16 entries, in the order of the labels.
QComboBox* KLMachineCalibration::createResultComboBox(const QFont& font, QWidget* parent, bool letters)
{
    QComboBox* chooser =
        createChooser(font, parent, letters ? tr("cut_selectBestLetter") : tr("cut_best_line2"));
    // The index gives both label and offset: i = 0 is A or 1, and i = 15 is P (65 + 15 = 80) or
    // 16.
    for (int i = 0; i < 16; ++i) {
        if (letters)
            chooser->addItem(QString(QChar(65 + i)), m_letterOffsets.at(i));
        else
            chooser->addItem(QString::number(i + 1), m_numberOffsets.at(i));
    }
    // Adding the first item to an empty combo box selects it, so the selection is cleared to make
    // the user choose. No slot is connected yet, and the placeholder stays.
    chooser->setCurrentIndex(-1);
    return chooser;
}

// Print-then-cut asks for two lines, a number from the top and a letter from the right side, and
// blade for one of seven. Both kinds end in the same button and slot, so slot_KBOkBtnClicked
// serves either.
QFrame* KLMachineCalibration::initKBResultPage()
{
    auto* page = new QFrame(this);
    QVBoxLayout* layout = framedColumn(page, "CALIBRA_MAIN_FRAME", 16, QMargins(0, 0, 0, 16));
    QFont font;
    font.setPixelSize(14);
    const bool t7 = m_calibrationKind == MachCal_PrintThenCut;
    QFrame* content = nullptr;
    if (t7) {
        // Here the helper creates the content frame and fills the pointer; in the other branch it
        // is made directly. Either way it is set before the layout below is built on it.
        layout->addWidget(contentScrollArea(page, &content));
    } else {
        content = new QFrame(page);
        content->setObjectName(QStringLiteral("CALIBRA_CONTENT_FRAME"));
        layout->addWidget(content, 1);
    }
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 8);
    contentLayout->setSpacing(20);
    contentLayout->addStretch();
    if (t7) {
        QVBoxLayout* titleBlock = block(8, QMargins(0, 30, 0, 0));
        titleBlock->addWidget(styledLabel(tr("cut_calibration_cropblade_enterresult"), kTitleStyle, content));
        contentLayout->addLayout(titleBlock);
        contentLayout->addWidget(
            resultPicture(true, 170, 225, content), 0,
            Qt::AlignCenter);
        m_numberChooser = createResultComboBox(font, content, false);
        m_letterChooser = createResultComboBox(font, content, true);
        // Puts a heading above a chooser. The content frame is captured by value, as the heading
        // label needs it as parent.
        const auto column = [content](const QString& heading, QComboBox* chooser) {
            QVBoxLayout* col = block(4);
            col->setAlignment(Qt::AlignCenter);
            auto* label = new QLabel(heading, content);
            label->setAlignment(Qt::AlignLeft);
            label->setWordWrap(true);
            label->setStyleSheet(QStringLiteral("color: #232530; font-size: 14px;"));
            col->addWidget(label);
            col->addWidget(chooser);
            return col;
        };
        contentLayout->addLayout(column(tr("cut_top"), m_numberChooser), 132);
        contentLayout->addLayout(column(tr("cut_right"), m_letterChooser), 132);
        // updateResultBtnState waits for each chooser in this list, so one left out wouldn't hold
        // the button back and wouldn't be connected below.
        m_choosers << m_numberChooser << m_letterChooser;
    } else {
        QVBoxLayout* texts = block(8);
        texts->addWidget(styledLabel(tr("cut_calibration_cropblade_enterresult"), kTitleStyle, content));
        texts->addWidget(styledLabel(tr("cut_best_line1"), kBodyStyle, content));
        contentLayout->addLayout(texts);
        contentLayout->addWidget(
            resultPicture(false, 240, 282, content), 0,
            Qt::AlignCenter);
        m_letterChooser = createChooser(font, content, tr("cut_best_line2"));
        // The item data is the line number itself, 1 to 7, not an offset as in
        // createResultComboBox.
        for (int i = 1; i <= 7; ++i)
            m_letterChooser->addItem(QString::number(i), i);
        // Undoes the automatic selection of the first item, as in createResultComboBox.
        m_letterChooser->setCurrentIndex(-1);
        m_placeholderLabel = qobject_cast<QLabel*>(m_letterChooser->property("label").value<QObject*>());
        contentLayout->addWidget(m_letterChooser, 0, Qt::AlignCenter);
        m_choosers << m_letterChooser;
    }
    contentLayout->addStretch();
    // Connected after filling and clearing the choosers, so building the page doesn't run the
    // slot.
    for (QComboBox* chooser : qAsConst(m_choosers)) {
        connect(chooser, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &KLMachineCalibration::slot_resultChanged);
    }
    m_resultButton = pageButton(t7 ? tr("cut_Next") : tr("cut_Ok"), QStringLiteral("CALIBRA_FIRST_BTN"), page);
    // Stays disabled until updateResultBtnState finds a selection in every chooser.
    m_resultButton->setEnabled(false);
    connect(m_resultButton, &QPushButton::clicked, this, &KLMachineCalibration::slot_KBOkBtnClicked);
    layout->addWidget(m_resultButton, 0, Qt::AlignCenter);
    return page;
}

// Asks whether the cut is aligned after the correction. The answer is held in m_checkChoice and
// takes effect when onCheckOk runs.
QFrame* KLMachineCalibration::initKBCheckResultPage()
{
    auto* page = new QFrame(this);
    QVBoxLayout* layout = framedColumn(page, "CALIBRA_MAIN_FRAME", 16, QMargins(0, 0, 0, 16));
    QFrame* content = nullptr;
    layout->addWidget(contentScrollArea(page, &content));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 8);
    contentLayout->setSpacing(20);
    contentLayout->addStretch();
    QVBoxLayout* titleBlock = block(8, QMargins(0, 30, 0, 0));
    titleBlock->addWidget(styledLabel(tr("cut_calibration_cropblade_enterresult"), kTitleStyle, content));
    contentLayout->addLayout(titleBlock);
    contentLayout->addWidget(
        pictureLabel(QStringLiteral(":/images/machineCalibration/cutResult2_T7.png"), 170, 225, content), 0,
        Qt::AlignCenter);
    QVBoxLayout* question = block(12, QMargins(124, 0, 124, 0));
    auto* text = new QLabel(tr("cut_check_calibration_result"), content);
    text->setStyleSheet(QStringLiteral("color: #232530; font-size: 14px;"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft);
    question->addWidget(text);
    // The group is a child of the wizard, not of the page, and merely links the buttons; the
    // buttons themselves belong to the content frame.
    m_checkButtonGroup = new QButtonGroup(this);
    m_checkButtonGroup->setExclusive(true);
    // The position in this list becomes the button id and then m_checkChoice. onCheckOk treats 1
    // as a request for another pass, so reordering the answers would swap their meaning.
    const QStringList answers{tr("cut_cutting_aligned"), tr("cut_needed")};
    for (int id = 0; id < answers.size(); ++id) {
        auto* choice = new QPushButton(answers.at(id), content);
        choice->setObjectName(QStringLiteral("CHOUSE_BTN"));
        choice->setCursor(Qt::PointingHandCursor);
        choice->setCheckable(true);
        choice->ensurePolished();
        // Measured after polishing, so the style sheet's font counts; the 48 leaves 24 on each
        // side of the text.
        choice->setMinimumWidth(choice->fontMetrics().horizontalAdvance(answers.at(id)) + 48);
        m_checkButtonGroup->addButton(choice, id);
        question->addWidget(choice);
    }
    contentLayout->addLayout(question);
    contentLayout->addStretch();
    // Uses m_checkOkButton, which is created further down. That works because the handler runs on
    // a click, when the page is complete.
    connect(m_checkButtonGroup, &QButtonGroup::idClicked, this, [this](int id) {
        m_checkChoice = id;
        m_checkOkButton->setEnabled(true);
    });

    m_checkOkButton = pageButton(tr("cut_Ok"), QStringLiteral("CALIBRA_FIRST_BTN"), page);
    // Enabled by a choice made in the current pass only.
    m_checkOkButton->setEnabled(false);
    connect(m_checkOkButton, &QPushButton::clicked, this, &KLMachineCalibration::onCheckOk);
    layout->addWidget(m_checkOkButton, 0, Qt::AlignCenter);
    return page;
}

// Answer 1 sends the run back to printing and restores the title. Any other value finishes it.
void KLMachineCalibration::onCheckOk()
{
    if (m_checkChoice == 1) {
        clearToPrint();
        setTitleByType(MachCal_PrintThenCut);
        return;
    }
    // The mat is ejected just when the connected machine is a T7; the move to page 7 follows
    // regardless.
    if (Common::Instance()->currentMachineIsT7())
        DeviceManager::instance()->execCommand(CMD_PAPER_EJECT);
    setTitleVisible(false);
    // On this page slot_connectStateChanged ignores connection changes for print-then-cut, so a
    // machine switched off now doesn't disturb it.
    m_bladeStack->setCurrentIndex(7);
}

// Builds the last page for either stack. penStack decides which slots the buttons call, while
// afterPrint decides the texts.
QFrame* KLMachineCalibration::finishPage(bool penStack)
{
    // The two can differ: print-then-cut on the blade stack has penStack false but afterPrint
    // true, so it shows the print texts and still calls the blade slots.
    const bool afterPrint = penStack || m_calibrationKind == MachCal_PrintThenCut;
    auto* page = new QFrame(this);
    QVBoxLayout* layout = framedColumn(page, "CALIBRA_FRAME_BG", 16, QMargins(0, 16, 0, 16));

    auto* header = new QHBoxLayout;
    header->setContentsMargins(24, 0, 0, 0);
    header->setSpacing(12);
    auto* title = new QLabel(afterPrint ? tr("cut_CutAfterPrintCal") : tr("cut_CuttingToolCal"), page);
    QFont font;
    font.setPixelSize(16);
    title->setFont(font);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(title);
    header->addStretch();
    auto* close = new QPushButton(page);
    close->setFixedSize(28, 28);
    close->setCursor(Qt::PointingHandCursor);
    close->setStyleSheet(QStringLiteral("border: none;background: transparent;"));
    close->setIcon(QIcon(QStringLiteral(":/images/machineCalibration/close.png")));
    close->setIconSize(QSize(28, 28));
    connect(close, &QPushButton::clicked, this, &KLMachineCalibration::showExitWarnView);
    header->addWidget(close);
    layout->addLayout(header);

    auto* body = new QFrame(page);
    QVBoxLayout* bodyLayout = framedColumn(body, "CALIBRA_TITLE_FRAME", 20);
    bodyLayout->addStretch();
    bodyLayout->addWidget(pictureLabel(QStringLiteral(":/images/machineCalibration/end.png"), 264, 220, body), 0,
                          Qt::AlignCenter);
    QVBoxLayout* texts = block(8);
    texts->addWidget(styledLabel(tr("cut_calibration_done"), kTitleStyle, body));
    texts->addWidget(styledLabel(afterPrint ? tr("cut_Calibrationsave") : tr("cut_calibration_cropblade_done_guide"),
                                 kBodyStyle, body));
    bodyLayout->addLayout(texts);
    bodyLayout->addStretch();
    layout->addWidget(body, 1);

    // Stays null for print-then-cut, which gets no button for another run. The blade branch below
    // and buttonRow both test for that; the pen branch needn't, since it has created one.
    QPushButton* again = nullptr;
    if (penStack || m_calibrationKind == MachCal_Blade)
        again = pageButton(tr("cut_calibration_again"), QStringLiteral("CALIBRA_SECOND_BTN"), page);
    QPushButton* done = pageButton(tr("cut_Completed"), QStringLiteral("CALIBRA_FIRST_BTN"), page);
    if (penStack) {
        connect(again, &QPushButton::clicked, this, &KLMachineCalibration::slot_PCReCalibraBtnClicked);
        connect(done, &QPushButton::clicked, this, &KLMachineCalibration::slot_PCFinishBtnClicked);
    } else {
        if (again)
            connect(again, &QPushButton::clicked, this, &KLMachineCalibration::slot_KBReCalibraBtnClicked);
        connect(done, &QPushButton::clicked, this, &KLMachineCalibration::slot_KBFinishBtnClicked);
        // The button is the context object, so the connection ends with it and the captured
        // pointer isn't used after its deletion. Until the signal arrives the button keeps its
        // usual caption.
        connect(this, &KLMachineCalibration::sig_calibraFromMake, done,
                [done] { done->setText(KLMachineCalibration::tr("cut_ReturnToProject")); });
    }
    layout->addLayout(buttonRow(again, done));
    return page;
}

QFrame* KLMachineCalibration::initKBFinishPage()
{
    return finishPage(false);
}

QFrame* KLMachineCalibration::initPCFinishPage()
{
    return finishPage(true);
}

// Enables the button when there is at least one chooser and none is at -1. With a number chosen
// and the letter still open it stays disabled. The button is tested because it may not have been
// built yet.
void KLMachineCalibration::updateResultBtnState()
{
    bool enabled = !m_choosers.isEmpty();
    for (QComboBox* chooser : qAsConst(m_choosers)) {
        if (!chooser || chooser->currentIndex() == -1)
            enabled = false;
    }
    if (m_resultButton)
        m_resultButton->setEnabled(enabled);
}

// Finds the chooser through sender(), so it has to be reached by a signal. On a direct call the
// button state is still refreshed, but no label changes.
void KLMachineCalibration::slot_resultChanged(int index)
{
    updateResultBtnState();
    auto* chooser = qobject_cast<QComboBox*>(sender());
    auto* label = chooser ? qobject_cast<QLabel*>(chooser->property("label").value<QObject*>()) : nullptr;
    if (!chooser || !label)
        return;
    // Index -1 means that the selection was cleared: the grey prompt returns. Otherwise the label
    // repeats the entry in a darker colour, as the combo box's own text can't be seen.
    if (index == -1) {
        label->setText(tr("cut_best_line2"));
        label->setStyleSheet(QStringLiteral("QLabel{color:#BEC2C2;}"));
    } else {
        label->setText(chooser->currentText());
        label->setStyleSheet(QStringLiteral("QLabel{color:#464747;}"));
    }
}

// Offers to reconnect or cancel, and also acts when the popup is destroyed. m_disconnectPopupShown
// tells that last handler whether the warning is still unanswered.
void KLMachineCalibration::showDisconnectWarning()
{
    KLCalibraWarningWidget* popup = raisePopup(popupHost(), tr("cut_DeviceDisconnect"), tr("cut_machine_disconnected"),
                                               tr("cut_Reconnect"), 480, 152);
    popup->setSecondButtonText(tr("cut_Cancel"));
    m_disconnectPopupShown = true;
    connect(popup, &KLCalibraWarningWidget::sig_I_know, this, &KLMachineCalibration::sig_showDeviceConnectView);
    connect(popup, &KLCalibraWarningWidget::sig_cancel, this, [this] {
        // Lowered first, so that destroying the popup after a cancel doesn't open the connection
        // view.
        m_disconnectPopupShown = false;
        const int page = m_bladeStack->currentIndex();
        // A blade run on pages 2 to 4 falls back to the print page, reset for a new start; on
        // other pages it stays. The pen run returns to its first page, and print-then-cut is left
        // to the destroyed handler.
        if (m_calibrationKind == MachCal_Blade && page >= 2 && page <= 4) {
            setTitleVisible(true);
            m_bladeStack->setCurrentIndex(1);
            resetPrintPage();
        } else if (m_calibrationKind == MachCal_PenCamera) {
            setTitleVisible(true);
            m_penStack->setCurrentIndex(0);
        }
    });
    // Covers each way the popup can go. Print-then-cut restarts from its print step whatever the
    // answer was; the other kinds ask for the connection view if the machine is still away and the
    // user hasn't cancelled.
    connect(popup, &QObject::destroyed, this, [this] {
        if (m_calibrationKind == MachCal_PrintThenCut) {
            restartFromPrintStep();
        } else if (!currentConnected() && m_disconnectPopupShown) {
            emit sig_showDeviceConnectView();
        }
    });
}

// Returns true when the current machine's model is among the known models of the expected series.
// Otherwise it raises a popup and returns false at once, without waiting for the user's answer.
bool KLMachineCalibration::checkDeviceSupported()
{
    const QString series = expectedSeries();
    const Kalvo::KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    QStringList models;
    for (const Kalvo::KL_DEVICE_DATA& device : Common::Instance()->getDevicesData()) {
        if (device.series == series)
            models << device.typeName;
    }
    // The exact spelling counts, and an empty model list fails as well.
    if (models.contains(current.typeName, Qt::CaseSensitive))
        return true;
    KLCalibraWarningWidget* popup = raisePopup(
        windowHost(), tr("cut_not_supported"),
        tr("cut_calibration_supported").arg(current.typeName, models.join(QLatin1Char('/'))), tr("cut_Reconnect"), 480,
        152);
    popup->setSecondButtonText(tr("cut_exit"));
    // Cancelling and closing both leave the calibration; just the first button goes on to the
    // connection view.
    connect(popup, &KLCalibraWarningWidget::sig_cancel, this, &KLMachineCalibration::sig_exitCalibra);
    connect(popup, &KLCalibraWarningWidget::sig_close, this, &KLMachineCalibration::sig_exitCalibra);
    connect(popup, &KLCalibraWarningWidget::sig_I_know, this, &KLMachineCalibration::sig_showDeviceConnectView);
    return false;
}
