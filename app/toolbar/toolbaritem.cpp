// The toolbar item: its construction, the panels of the seven kinds and the
// handlers of their controls.
#include "toolbaritem.h"

#include "colorworkbench.h"
#include "common.h"
#include "cutpushbutton.h"
#include "klpushbutton.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoolmenu.h"
#include "offestoolwidget.h"
#include "toolbarresources.h"
#include "toolbarunits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include <climits>
#include <cmath>

using Kalvo::KLToolMenu;

namespace {

const int kMenuDelayMs = 15;       // a menu shows this long after its button's click
const int kFieldHeight = 24;

// A negative spacing leaves the layout's default gap in place. Zero is a real value and closes the
// gap, as the outer row of the size panel asks.
QHBoxLayout* newRow(int spacing = -1)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        row->setSpacing(spacing);
    return row;
}

QVBoxLayout* newColumn(int spacing)
{
    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

}

ToolBarItem::ToolBarItem(QWidget* parent, int type, const QString& title)
    : QFrame(parent)
    , m_strTitle(title)
    , m_nType(type)
{
    // Runs before initWin() because the panels name their icons by resource path. initWin() then
    // builds the panel of this one type, so the members for the controls of other kinds are not
    // assigned here.
    ensureToolBarResources();
    initWin();
}

ToolBarItem::~ToolBarItem()
{
    // The popups live on the main window; they go with the item. A page
    // restores its value as it goes: nobody is left to tell.
    blockSignals(true);
    // Blocking silences what this item emits, not what it receives: its slots can still run while
    // the popups are destroyed, but the signals they would send reach nobody.
    delete m_pCurvePopup.data();
    delete m_pDistortPopup.data();
}

bool ToolBarItem::eventFilter(QObject* watched, QEvent* event)
{
    // Passes everything on; the inherited filter returns false, so installing this item as a
    // filter swallows no event.
    return QFrame::eventFilter(watched, event);
}

// Stacks the title, the panel of the item's kind and a stretch, so spare height collects under the
// controls instead of between them. A type outside the seven kinds gets a title and no controls.
void ToolBarItem::initWin()
{
    auto* main = new QVBoxLayout();
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(4);
    QFont font;
    font.setPixelSize(12);
    m_pTitleLabel = new QLabel(m_strTitle, this);
    m_pTitleLabel->setFont(font);
    m_pTitleLabel->setAlignment(Qt::AlignLeft);
    main->addWidget(m_pTitleLabel);

    auto* panel = new QVBoxLayout();
    panel->setContentsMargins(0, 0, 0, 0);
    switch (m_nType) {
    case KindOperate:
        buildOperatePanel(panel);
        break;
    case KindText:
        buildTextPanel(panel);
        break;
    case KindLayout:
        buildLayoutPanel(panel);
        break;
    case KindWarp:
        buildWarpPanel(panel);
        break;
    case KindOffset:
        buildOffsetPanel(panel);
        break;
    case KindSize:
        buildSizePanel(panel);
        break;
    case KindPosition:
        buildPositionPanel(panel);
        break;
    default:
        break;
    }
    main->addLayout(panel);
    main->addStretch();
    setLayout(main);
}

// --- control recipes ---------------------------------------------------------------------------

KLPushButton* ToolBarItem::iconLabel(const QString& icon, const char* toolTipKey)
{
    // A button serves as the label, which gives it the same icon and tooltip handling as the real
    // controls; the arrow cursor tells the user it does not act. The key is translated here from a
    // variable, which the translation tool cannot collect, so callers wrap their literal in
    // QT_TR_NOOP.
    auto* label = new KLPushButton(this, 8);
    label->setObjectName(QStringLiteral("TRANSPARENT_BTN"));
    label->setFocusPolicy(Qt::NoFocus);
    label->setFixedSize(20, 20);
    label->setCursor(Qt::ArrowCursor);
    label->setIconPath(icon);
    label->setToolTipInfo(tr(toolTipKey), QString(), QString());
    return label;
}

KLPushButton* ToolBarItem::commandButton(const QString& key, const QString& icon, const QString& toolTip)
{
    auto* button = new KLPushButton(this, 8);
    button->setObjectName(QStringLiteral("ICON_BTN"));
    // Toolbar buttons leave the keyboard with the canvas, so its keys keep working.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(24, 24);
    button->setIconSize(20, 20);
    button->setIconPath(icon);
    button->setToolTipInfo(toolTip, QString(), QString());
    // The key is what slot_optBtnClicked() sends as the canvas command. The anchor buttons of the
    // text panel use the same property as an attribute name instead, and the lock button removes
    // it.
    button->setProperty("key", key);
    return button;
}

KLPushButton* ToolBarItem::dropDownButton(const char* textKey)
{
    auto* button = new KLPushButton(this, 16);
    button->setObjectName(QStringLiteral("TOOL_OPT_BTN"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(kFieldHeight);
    button->setFontPixelSize(12);
    button->setText(tr(textKey));
    return button;
}

KLPushButton* ToolBarItem::valueField(int type, double minimum, double maximum, double step, int decimals,
                                      double value)
{
    auto* field = new KLPushButton(this, type);
    field->setObjectName(QStringLiteral("TOOL_OPT_BTN"));
    field->setFocusPolicy(Qt::NoFocus);   // its line edit still takes typing
    // Type 20 gets its full size here. For any other type only the height is fixed, so the caller
    // has to set a minimum width, as the rotate, size and position fields do.
    if (type == 20)
        field->setFixedSize(66, kFieldHeight);
    else
        field->setFixedHeight(kFieldHeight);
    field->setFontPixelSize(12);
    field->setRange(minimum, maximum);
    field->setSingleStep(step);
    field->setDecimals(decimals);
    // Callers connect sig_valueChange only after this returns, so the starting value is not
    // reported as an edit by the user. Keep that order when adding a field.
    field->setValue(value);
    return field;
}

KLPushButton* ToolBarItem::bigButton(const char* textKey, const QString& icon)
{
    auto* button = new KLPushButton(this, 3);
    button->setObjectName(QStringLiteral("TRANSPARENT_BTN"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setContentsMargins(0, 0, 0, 0);
    button->setFixedHeight(56);
    // Two different limits: setMinWidth() belongs to KLPushButton, setMinimumWidth() to QWidget. A
    // caller that wants another width sets both again, as the select-all button does with 65.
    button->setMinWidth(48);
    button->setMinimumWidth(48);
    button->setFontPixelSize(12);
    button->setText(tr(textKey));
    button->setIconPath(icon);
    return button;
}

void ToolBarItem::openMenuAt(KLToolMenu* menu, QWidget* button, bool fitContents)
{
    if (!menu || !button)
        return;
    // The menu's corner lands 10 pixels left of the button and 10 above its lower edge, so the two
    // overlap: for a field 24 pixels high the menu starts 14 pixels below the button's top.
    const QPoint at = button->mapToGlobal(QPoint(-10, button->height() - 10));
    menu->setGeometry(at.x(), at.y(), menu->width(), menu->height());
    QPointer<KLToolMenu> guarded(menu);
    // The menu can be deleted during the delay, in which case the guarded pointer is null and
    // nothing is shown. The item is the timer's context object, so the call is dropped if the item
    // itself goes first and the captured this stays valid. With fitContents the resize comes after
    // show(), replacing the size that setGeometry() was given.
    QTimer::singleShot(kMenuDelayMs, this, [this, guarded, fitContents] {
        if (!guarded)
            return;
        guarded->show();
        if (fitContents)
            guarded->adjustSize();
        emit sig_menuShow();
    });
}

// --- operate, text and layout panels -----------------------------------------------------------

void ToolBarItem::buildOperatePanel(QVBoxLayout* panel)
{
    panel->setSpacing(7);
    auto* row1 = newRow();
    m_pCutTypeBtn = dropDownButton(QT_TR_NOOP("cut_base"));
    m_pCutTypeBtn->setMinWidth(88);
    m_pCutTypeBtn->setProperty("cType", QStringLiteral("_ct_jc"));
    m_pCutTypeBtn->setToolTipInfo(tr("cut_OperateType"), QString(), QString());
    // The lambda reads m_pOpt_menu at the click, not now, so it may be connected before
    // initOptMenu() has run. openMenuAt() ignores a null menu.
    connect(m_pCutTypeBtn, &KLPushButton::clicked, this, [this] { openMenuAt(m_pOpt_menu, m_pCutTypeBtn, false); });
    initOptMenu();
    row1->addWidget(m_pCutTypeBtn);

    m_pColorBtn = new CutPushButton(this);
    m_pColorBtn->setFocusPolicy(Qt::NoFocus);
    m_pColorBtn->setFixedSize(24, 24);
    m_pColorBtn->setButtonType(18);
    m_pColorBtn->setProperty("pen_color", QStringLiteral("#000000"));
    m_pColorBtn->setProperty("brush_color", QStringLiteral("#494949"));
    m_pColorBtn->setBorderRadius(4);
    m_pColorBtn->setBackColor(QColor(QStringLiteral("#242421")));
    m_pColorBtn->setBorderColor(Qt::black);
    m_pColorBtn->setBorderWidth(1);
    m_pColorBtn->setProperty("style", QStringLiteral("none"));
    // Connected by name: the match is checked at run time, so renaming the signal or the slot
    // still compiles and leaves the button dead, with just a warning in the log.
    connect(m_pColorBtn, SIGNAL(buttonPressed()), this, SLOT(slot_optInfoSet()));
    row1->addWidget(m_pColorBtn);
    panel->addLayout(row1);

    auto* row2 = newRow(11);
    m_pCopyBtn = commandButton(QStringLiteral("copy"), QStringLiteral(":/images/ToolBar_icon/copy.png"),
                               tr("cut_Copy") + QStringLiteral(" (Ctrl+C)"));
    m_pPasteBtn = commandButton(QStringLiteral("paste"), QStringLiteral(":/images/ToolBar_icon/paste.png"),
                                tr("cut_Paste") + QStringLiteral(" (Ctrl+V)"));
    m_pCutBtn = commandButton(QStringLiteral("cut"), QStringLiteral(":/images/ToolBar_icon/cut.png"),
                              tr("cut_Cut") + QStringLiteral(" (Ctrl+X)"));
    m_pDeleteBtn = commandButton(QStringLiteral("delete"), QStringLiteral(":/images/ToolBar_icon/delete.png"),
                                 tr("cut_Delete") + QStringLiteral(" (Del)"));
    for (KLPushButton* button : {m_pCopyBtn, m_pPasteBtn, m_pCutBtn, m_pDeleteBtn}) {
        // One slot serves all four buttons. It learns which one was pressed through sender() and
        // reads that button's key, so a new command needs a key and this connection but no handler
        // of its own.
        connect(button, SIGNAL(clicked()), this, SLOT(slot_optBtnClicked()));
        row2->addWidget(button);
    }
    panel->addLayout(row2);
}

void ToolBarItem::buildTextPanel(QVBoxLayout* panel)
{
    panel->setSpacing(7);
    auto* columns = newRow();

    auto* column1 = newColumn(4);
    m_pFontBtn = new KLPushButton(this, 16);
    m_pFontBtn->setFocusPolicy(Qt::NoFocus);
    m_pFontBtn->setObjectName(QStringLiteral("TOOL_OPT_BTN"));
    m_pFontBtn->setFixedHeight(kFieldHeight);
    m_pFontBtn->setMinWidth(80);
    m_pFontBtn->setFontPixelSize(12);
    m_pFontBtn->setText(QStringLiteral("SIMSUN"));
    m_pFontBtn->setProperty("IsSVGFont", false);
    connect(m_pFontBtn, &KLPushButton::clicked, this, [this] { onFontButtonClicked(); });
    column1->addWidget(m_pFontBtn);
    auto* anchors = newRow();
    struct Anchor {
        // Points at the item's member rather than holding a button, so the loop below can fill the
        // three named members from one table.
        KLPushButton** member;
        const char* value;
        const char* icon;
        const char* toolTip;
    };
    const Anchor table[] = {
        {&m_pAlignLeftBtn, "start", ":/images/ToolBar_icon/alignLeft.png", QT_TR_NOOP("cut_LeftAlign_win")},
        {&m_pAlignCenterBtn, "middle", ":/images/ToolBar_icon/alignCenter.png",
         QT_TR_NOOP("cut_canvas_tool_align_center")},
        {&m_pAlignRightBtn, "end", ":/images/ToolBar_icon/alignRight.png", QT_TR_NOOP("cut_RightAlign_win")},
    };
    for (const Anchor& anchor : table) {
        KLPushButton* button = commandButton(QStringLiteral("text-anchor"), QString::fromLatin1(anchor.icon),
                                             tr(anchor.toolTip));
        button->setProperty("value", QString::fromLatin1(anchor.value));
        button->setCheckable(true);   // the text option update checks the text's anchor
        *anchor.member = button;
        m_alignBtnList.append(button);
        // A checkable button toggles on every click, but the handler ignores the check state and
        // sends its value each time: the middle button gives "text-anchor" with "middle" even when
        // it was already checked.
        connect(button, &KLPushButton::clicked, this, [this, button] {
            emit sig_attrChange(button->property("key").toString(), button->property("value").toString());
        });
        anchors->addWidget(button);
    }
    anchors->addStretch();
    column1->addLayout(anchors);
    columns->addLayout(column1);

    m_pFontSizeBtn = valueField(20, 1, 1000, 1, 2, 50);
    m_pKerningBtn = valueField(20, -50, 50, 1, 2, 0);
    m_pLineSpaceBtn = valueField(20, -50, 50, 1, 2, 50);
    connect(m_pFontSizeBtn, &KLPushButton::sig_valueChange, this, [this](double value, bool) {
        // Format 'g' with six digits drops trailing zeros and uses a decimal point in every
        // locale: 12.5 is sent as "12.5pt" and 999.99 as "999.99pt". The unit goes with the font
        // size alone; letter spacing and leading are sent as bare numbers.
        emit sig_attrChange(QStringLiteral("font-size"), QString::number(value, 'g', 6) + QStringLiteral("pt"));
    });
    connect(m_pKerningBtn, &KLPushButton::sig_valueChange, this, [this](double value, bool) {
        emit sig_attrChange(QStringLiteral("letter-spacing"), QString::number(value, 'g', 6));
    });
    connect(m_pLineSpaceBtn, &KLPushButton::sig_valueChange, this, [this](double value, bool) {
        emit sig_attrChange(QStringLiteral("leading"), QString::number(value, 'g', 6));
    });

    auto* column2 = newColumn(4);
    auto* sizeRow = newRow(10);
    sizeRow->addWidget(iconLabel(QStringLiteral(":/images/ToolBar_icon/fontSize.png"), QT_TR_NOOP("cut_FontSize")));
    sizeRow->addWidget(m_pFontSizeBtn);
    column2->addLayout(sizeRow);
    auto* kerningRow = newRow(10);
    kerningRow->addWidget(
        iconLabel(QStringLiteral(":/images/ToolBar_icon/fontSpacing.png"), QT_TR_NOOP("cut_fontKerning")));
    kerningRow->addWidget(m_pKerningBtn);
    column2->addLayout(kerningRow);
    columns->addLayout(column2);

    auto* column3 = newColumn(4);
    auto* styleRow = newRow(10);
    styleRow->addWidget(iconLabel(QStringLiteral(":/images/ToolBar_icon/fontStyle.png"), QT_TR_NOOP("cut_FontStyle")));
    m_pFontStyleBtn = new KLPushButton(this, 16);
    m_pFontStyleBtn->setFocusPolicy(Qt::NoFocus);
    m_pFontStyleBtn->setObjectName(QStringLiteral("TOOL_OPT_BTN"));
    m_pFontStyleBtn->setFontPixelSize(12);
    m_pFontStyleBtn->setFixedHeight(kFieldHeight);
    m_pFontStyleBtn->setMinWidth(66);
    m_pFontStyleBtn->setText(QStringLiteral("Regular"));
    m_pFontStyleBtn->setProperty("style", QStringLiteral("Regular"));
    styleRow->addWidget(m_pFontStyleBtn);
    initFontStyleMenu();
    connect(m_pFontStyleBtn, &KLPushButton::clicked, this,
            [this] { openMenuAt(m_pFontStyleMenu, m_pFontStyleBtn, true); });
    column3->addLayout(styleRow);
    auto* leadingRow = newRow(10);
    leadingRow->addWidget(
        iconLabel(QStringLiteral(":/images/ToolBar_icon/lineLeading.png"), QT_TR_NOOP("cut_lineSpace")));
    leadingRow->addWidget(m_pLineSpaceBtn);
    column3->addLayout(leadingRow);
    columns->addLayout(column3);

    m_pCurveBtn = bigButton(QT_TR_NOOP("cut_curve"), QStringLiteral(":/images/settingpage/curvedText.svg"));
    m_pCurveBtn->setIconSize(48, 48);
    connect(m_pCurveBtn, &KLPushButton::clicked, this, [this] { onCurveClicked(); });
    columns->addWidget(m_pCurveBtn);
    panel->addLayout(columns);
}

void ToolBarItem::buildLayoutPanel(QVBoxLayout* panel)
{
    auto* row = newRow(10);
    m_pSelectAllBtn = bigButton(QT_TR_NOOP("cut_Simple_Select_All"), QStringLiteral(":/images/ToolBar_icon/selectAll.png"));
    // Holds what the next click will ask for, not what is selected now: true means select all.
    // onSelectAllClicked() reads it and flips it together with the text and the tooltip.
    m_pSelectAllBtn->setProperty("select_state", true);
    m_pSelectAllBtn->setFixedHeight(50);
    m_pSelectAllBtn->setMinWidth(65);
    m_pSelectAllBtn->setMinimumWidth(65);
    m_pSelectAllBtn->setToolTipInfo(tr("cut_SelectAllObject") + QStringLiteral(" (Ctrl+A)"), QString(), QString());
    connect(m_pSelectAllBtn, &KLPushButton::clicked, this, [this] { onSelectAllClicked(); });
    row->addWidget(m_pSelectAllBtn);

    // At least the given width, wider where the word needs it.
    auto menuButton = [this](const char* textKey, int width) {
        KLPushButton* button = dropDownButton(textKey);
        button->setMinWidth(width);
        button->setText(tr(textKey));
        return button;
    };
    // Builds one column of two rows, each an icon beside a button, and appends it to the panel's
    // row, so the order of the calls is the order on screen. It returns both icons for callers
    // that want them to act; the flip and rotate columns ignore the result. The lambda holds row
    // by reference and must not outlive this method.
    auto pair = [&](const char* icon1, const char* tip1, KLPushButton* button1, const char* icon2, const char* tip2,
                    KLPushButton* button2) {
        auto* column = newColumn(6);
        auto* top = newRow(10);
        KLPushButton* topIcon = iconLabel(QString::fromLatin1(icon1), tip1);
        top->addWidget(topIcon);
        top->addWidget(button1);
        column->addLayout(top);
        auto* bottom = newRow(10);
        KLPushButton* bottomIcon = iconLabel(QString::fromLatin1(icon2), tip2);
        bottom->addWidget(bottomIcon);
        bottom->addWidget(button2);
        column->addLayout(bottom);
        row->addLayout(column);
        return std::make_pair(topIcon, bottomIcon);
    };
    // An icon that does what the first entry of its button's menu does.
    const auto actingIcon = [this](KLPushButton* icon, const QString& key) {
        // Turns a passive icon from iconLabel() into a button: the key gives slot_optBtnClicked()
        // something to send, and the hand cursor replaces the arrow that marks it as a plain
        // label.
        icon->setProperty("key", key);
        icon->setCursor(Qt::PointingHandCursor);
        connect(icon, &KLPushButton::clicked, this, &ToolBarItem::slot_optBtnClicked);
    };

    m_pMoveUpBtn = menuButton(QT_TR_NOOP("cut_MoveUp"), 121);
    initMoveUpMenu();
    m_pMoveDownBtn = menuButton(QT_TR_NOOP("cut_MoveDown"), 121);
    initMoveDownMenu();
    const auto orderIcons =
        pair(":/images/ToolBar_icon/moveUp.png", QT_TR_NOOP("cut_MoveUpSelectObject"), m_pMoveUpBtn,
             ":/images/ToolBar_icon/moveDown.png", QT_TR_NOOP("cut_MoveDownSelectObject"), m_pMoveDownBtn);
    // The arrows beside the two order buttons move the selection one step.
    m_pMoveUpIcon = orderIcons.first;
    m_pMoveDownIcon = orderIcons.second;
    actingIcon(m_pMoveUpIcon, QStringLiteral("up"));
    actingIcon(m_pMoveDownIcon, QStringLiteral("down"));

    m_pFlipBtn = menuButton(QT_TR_NOOP("cut_Flip"), 80);
    initFlipMenu();
    m_pAlignBtn = menuButton(QT_TR_NOOP("cut_elementAlignment"), 80);
    initAlignMenu();
    pair(":/images/ToolBar_icon/flip.png", QT_TR_NOOP("cut_FlipSelectObject"), m_pFlipBtn,
         ":/images/ToolBar_icon/align.png", QT_TR_NOOP("cut_SetSelectObjectAlign"), m_pAlignBtn);

    // The range is practically open, so a step below 0 or beyond 360 is not stopped at an end of
    // the range but reaches onRotateValueChange(), which wraps it.
    m_pRotateBtn = valueField(19, INT_MIN, INT_MAX, 1, 2, 0);
    m_pRotateBtn->setMinWidth(80);
    m_pRotateBtn->setMinimumWidth(80);
    m_pRotateBtn->setUnitText(QStringLiteral("°"));
    m_pRotateBtn->setProperty("key", QStringLiteral("rotate"));
    connect(m_pRotateBtn, &KLPushButton::sig_valueChange, this, &ToolBarItem::onRotateValueChange);
    m_pGroupBtn = menuButton(QT_TR_NOOP("cut_Combo"), 80);
    initGroupMenu();
    pair(":/images/ToolBar_icon/rotate.png", QT_TR_NOOP("cut_rotate"), m_pRotateBtn,
         ":/images/ToolBar_icon/group.png", QT_TR_NOOP("cut_ComboMultipleObject"), m_pGroupBtn);
    panel->addLayout(row);
}

void ToolBarItem::onFontButtonClicked()
{
    // The style menu is closed first so that it does not stay open beside the font view, which is
    // not opened here but requested by signal with a position in screen coordinates.
    if (m_pFontStyleMenu && m_pFontStyleMenu->isVisible())
        m_pFontStyleMenu->hide();
    const QPoint pos = m_pFontBtn->mapToGlobal(QPoint(-10, m_pFontBtn->height() - 10));
    emit sig_menuShow();
    // Neither property is set when the button is built. Until something sets them, both arrive as
    // empty strings, and a receiver must cope with that.
    emit sig_showTextFilterView(m_pFontBtn->property("font_id").toString(),
                                m_pFontBtn->property("font_name").toString(), pos);
}

void ToolBarItem::onSelectAllClicked()
{
    // The state is read before it is flipped and the old value is what gets sent. The first click
    // reads true, changes the button to its deselect look, stores false and emits
    // sig_selectAll(true); the second does the reverse.
    const bool selectAll = m_pSelectAllBtn->property("select_state").toBool();
    if (selectAll) {
        m_pSelectAllBtn->setText(tr("cut_DeselectAll"));
        m_pSelectAllBtn->setProperty("select_state", false);
        m_pSelectAllBtn->setToolTipInfo(tr("cut_canvas_tool_deselectall"), QString(), QString());
    } else {
        m_pSelectAllBtn->setText(tr("cut_Simple_Select_All"));
        m_pSelectAllBtn->setProperty("select_state", true);
        m_pSelectAllBtn->setToolTipInfo(tr("cut_SelectAllObject"), QString(), QString());
    }
    // Sent last, so a receiver that looks at the button already finds the text and state meant for
    // the next click.
    emit sig_selectAll(selectAll);
}

void ToolBarItem::onRotateValueChange(double value, bool bClicked)
{
    // Both 0 and 360 pass unchanged; anything outside is wrapped and written back, so the field
    // shows the same angle that is sent. bClicked is handed on as it came.
    if (value < 0 || value > 360) {
        value = wrapDegrees(value);
        m_pRotateBtn->setValue(value);
    }
    emit sig_optValueChange(m_pRotateBtn->property("key").toString(), value, bClicked);
}

// --- warp, offset, size and position panels ----------------------------------------------------

void ToolBarItem::buildWarpPanel(QVBoxLayout* panel)
{
    m_pWarpBtn = bigButton(QT_TR_NOOP("cut_warp"), QStringLiteral(":/images/Layer_icon/distort.svg"));
    m_pWarpBtn->setIconSize(24, 24);
    connect(m_pWarpBtn, &KLPushButton::clicked, this, [this] { onWarpClicked(); });
    panel->addWidget(m_pWarpBtn, 0, Qt::AlignCenter);
}

void ToolBarItem::buildOffsetPanel(QVBoxLayout* panel)
{
    m_pOffsetBtn = bigButton(QT_TR_NOOP("cut_offset2"), QStringLiteral(":/images/ToolBar_icon/offest.png"));
    connect(m_pOffsetBtn, &KLPushButton::clicked, this, [this] { onOffsetClicked(); });
    panel->addWidget(m_pOffsetBtn, 0, Qt::AlignCenter);
}

void ToolBarItem::onOffsetClicked()
{
    offestoolWidget* panel = offestoolWidget::getInstance();
    // The panel is shared by the whole process, so it may still have another parent or none.
    // QWidget::setParent() hides the widget and resets its position, which is why moving and
    // showing it come afterwards.
    QWidget* window = KLMainFrame::instance()->mainWindow();
    if (window && panel->parentWidget() != window)
        panel->setParent(window);
    // Below the button, a third of the panel to its left, in the window's
    // coordinates once the window holds it.
    QPoint p = m_pOffsetBtn->mapToGlobal(QPoint(0, m_pOffsetBtn->height()));
    // Without a main window the point stays in screen coordinates, which is what move() takes for
    // a panel that has no parent.
    if (window)
        p = window->mapFromGlobal(p);
    // Sized before its width is used, since a widget that was never laid out does not have its
    // final width yet. A panel 300 pixels wide then starts 100 pixels left of the button's left
    // edge.
    panel->adjustSize();
    panel->move(p.x() - panel->width() / 3, p.y());
    panel->raise();
    panel->show();
}

void ToolBarItem::buildSizePanel(QVBoxLayout* panel)
{
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    auto* outer = newRow(0);
    auto* fields = newColumn(4);
    auto makeField = [this] {
        KLPushButton* field = valueField(19, kMinSize, kMaxSize, 0.1, 2, 0);
        field->setMinWidth(90);
        field->setMinimumWidth(90);
        field->setUnitText(tr("cut_Cm"));
        return field;
    };
    m_pWidthBtn = makeField();
    // Zero means that no size is known yet. The width and height handlers return at once while
    // their base is zero, which also keeps them from dividing by it.
    m_fWidth = 0.0f;
    m_pHeightBtn = makeField();
    m_fHeight = 0.0f;
    connect(m_pWidthBtn, &KLPushButton::sig_valueChange, this, [this](double value, bool) { onWidthValueChange(value); });
    connect(m_pHeightBtn, &KLPushButton::sig_valueChange, this,
            [this](double value, bool) { onHeightValueChange(value); });
    auto* widthRow = newRow(10);
    widthRow->addWidget(iconLabel(QStringLiteral(":/images/ToolBar_icon/sizeW.png"), QT_TR_NOOP("cut_width")));
    widthRow->addWidget(m_pWidthBtn);
    fields->addLayout(widthRow);
    auto* heightRow = newRow(10);
    heightRow->addWidget(iconLabel(QStringLiteral(":/images/ToolBar_icon/sizeH.png"), QT_TR_NOOP("cut_height")));
    heightRow->addWidget(m_pHeightBtn);
    fields->addLayout(heightRow);
    outer->addLayout(fields);

    m_pLockBtn = commandButton(QString(), QStringLiteral(":/images/ToolBar_icon/lock.png"), tr("cut_SwitchToUnlock"));
    // An invalid QVariant removes the dynamic property, so this button carries no command key; its
    // clicks go to onLockClicked().
    m_pLockBtn->setProperty("key", QVariant());
    m_pLockBtn->setFixedSize(25, 35);
    m_pLockBtn->setIconSize(25, 35);
    // Has to agree with the lock icon and the tooltip set above. The two size handlers read this
    // property at each edit to decide whether the other side follows.
    m_pLockBtn->setProperty("bLock", true);
    connect(m_pLockBtn, &KLPushButton::clicked, this, [this] { onLockClicked(); });
    outer->addWidget(m_pLockBtn);
    outer->addStretch();
    panel->addLayout(outer);
}

void ToolBarItem::buildPositionPanel(QVBoxLayout* panel)
{
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(6);
    auto makeRow = [this, panel](const char* icon, const char* toolTip, double maximum) {
        KLPushButton* field = valueField(19, 0, maximum, 0.1, 1, 0);
        field->setMinWidth(81);
        field->setMinimumWidth(81);
        auto* row = newRow(10);
        row->addWidget(iconLabel(QString::fromLatin1(icon), toolTip));
        row->addWidget(field);
        row->addStretch();
        panel->addLayout(row);
        return field;
    };
    // The two fields differ in their upper limit alone. Both start at 0 and show one decimal,
    // where the size fields show two.
    m_pPosXBtn = makeRow(":/images/ToolBar_icon/posX.png", QT_TR_NOOP("cut_XAxisLocation"), 467.6);
    m_pPosYBtn = makeRow(":/images/ToolBar_icon/posY.png", QT_TR_NOOP("cut_YAxisLocation"), 493);
    connect(m_pPosXBtn, &KLPushButton::sig_valueChange, this, [this](double value, bool) { onPosXValueChange(value); });
    connect(m_pPosYBtn, &KLPushButton::sig_valueChange, this, [this](double value, bool) { onPosYValueChange(value); });
}

// Sends scale factors, not sizes. Going from width 10 and height 5 to width 20, within the limits,
// a locked pair gets ratio 2, height 10 and the signal (2, 2); unlocked, the height stays and the
// signal is (2, 1).
void ToolBarItem::onWidthValueChange(double value)
{
    float x = static_cast<float>(value);
    if (m_fWidth == 0.0f)
        return;   // nothing shown yet to scale from
    float ratio = 1.0f;
    // A disabled height field counts as unlocked: it is left alone and its factor stays 1.
    if (m_pLockBtn->property("bLock").toBool() && m_pHeightBtn->isEnabled()) {
        ratio = x / m_fWidth;
        float h = static_cast<float>(m_pHeightBtn->value()) * ratio;
        // When the following height would leave the limits, it is pinned to the nearer one and the
        // ratio is worked out again from it. The width the user entered is then pulled back to
        // that ratio, so the proportions win over the typed value. With no height base to divide
        // by, the first ratio is kept.
        if (h < kMinSize || h > kMaxSize) {
            h = h < kMinSize ? kMinSize : kMaxSize;
            ratio = m_fHeight != 0.0f ? h / m_fHeight : ratio;
            x = m_fWidth * ratio;
            m_pWidthBtn->setValue(x);
        }
        m_pHeightBtn->setValue(h);
    }
    emit sig_sizeChange(x / m_fWidth, ratio);
    // The new base makes the next factor relative to this edit: 10 to 20 sends 2, then 20 to 30
    // sends 1.5 and not 3. It is read from the field after the signal, so a value that a receiver
    // wrote there meanwhile is respected.
    m_fWidth = static_cast<float>(m_pWidthBtn->value());
}

// The mirror of onWidthValueChange(), with the width following. The width factor is still the
// first argument of the signal: from width 10 and height 5 to height 4, locked, it sends (0.8,
// 0.8) and shows width 8; unlocked it sends (1, 0.8).
void ToolBarItem::onHeightValueChange(double value)
{
    float y = static_cast<float>(value);
    if (m_fHeight == 0.0f)
        return;
    float ratio = 1.0f;
    if (m_pLockBtn->property("bLock").toBool() && m_pWidthBtn->isEnabled()) {
        ratio = y / m_fHeight;
        float w = static_cast<float>(m_pWidthBtn->value()) * ratio;
        // As for the width, the limit on the following side decides: the width is pinned, the
        // ratio is derived again from it, and the height field is corrected to match.
        if (w < kMinSize || w > kMaxSize) {
            w = w < kMinSize ? kMinSize : kMaxSize;
            ratio = m_fWidth != 0.0f ? w / m_fWidth : ratio;
            y = m_fHeight * ratio;
            m_pHeightBtn->setValue(y);
        }
        m_pWidthBtn->setValue(w);
    }
    emit sig_sizeChange(ratio, y / m_fHeight);
    m_fHeight = static_cast<float>(m_pHeightBtn->value());
}

void ToolBarItem::onLockClicked()
{
    // This is the state after the click. The icon shows that state while the tooltip names what
    // the next click would do, so the two change in opposite senses. No size changes here; the
    // lock takes effect at the next edit of a size field.
    const bool locked = !m_pLockBtn->property("bLock").toBool();
    if (locked) {
        m_pLockBtn->setIconPath(QStringLiteral(":/images/ToolBar_icon/lock.png"));
        m_pLockBtn->setToolTipInfo(tr("cut_SwitchToUnlock"), QString(), QString());
    } else {
        m_pLockBtn->setIconPath(QStringLiteral(":/images/ToolBar_icon/unlock.png"));
        m_pLockBtn->setToolTipInfo(tr("cut_SwitchToLock"), QString(), QString());
    }
    // Stored before the signal, so a receiver that reads the property gets the new state.
    m_pLockBtn->setProperty("bLock", locked);
    emit sig_sizeLock(locked);
}

void ToolBarItem::onPosXValueChange(double value)
{
    // Sends a distance to move, not a position: from 12 to 12.5 just the 0.5 is converted by the
    // current metric and the other axis gets 0. Converting a difference like this holds as long as
    // the conversion is a pure scale with no offset.
    const double dx = displayToDocument(value - m_dPosX, Common::Instance()->getMetric());
    emit sig_posChange(static_cast<float>(dx), 0.0f);
    // Advancing the base keeps two edits before the next state update from
    // moving twice.
    m_dPosX = m_pPosXBtn->value();
}

void ToolBarItem::onPosYValueChange(double value)
{
    const double dy = displayToDocument(value - m_dPosY, Common::Instance()->getMetric());
    emit sig_posChange(0.0f, static_cast<float>(dy));
    // Taken from the field and not from value, so the base matches what is shown even if a
    // receiver of the signal has rewritten the field.
    m_dPosY = m_pPosYBtn->value();
}

// --- slots of other concerns that have no body yet ---------------------------------------------

void ToolBarItem::slot_optBtnClicked()
{
    // sender() is valid only while a signal is being delivered; in a plain call it is null, the
    // cast fails and nothing is sent. The four command buttons and the two arrows beside the order
    // menus all arrive here, each told apart by its key.
    if (auto* button = qobject_cast<KLPushButton*>(sender()))
        emit sig_canvasOpt(button->property("key").toString());
}

void ToolBarItem::slot_menuShow() {}
