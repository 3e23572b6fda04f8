#include "view_menu_frame.h"

#include "cpushbuttonex.h"
#include "layerresources.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

// The design page's pictures (tool icons, menu arrow) and the layer panel's,
// whose merge animations the right-click menu shows too; the design window
// builds this frame before its menus, so they are in place.
static void initDesignResources()
{
    Q_INIT_RESOURCE(design);
}

namespace {

void ensureDesignResources()
{
    static const bool done = (initDesignResources(), ensureLayerResources(), true);
    Q_UNUSED(done);
}

struct ToolButtonSpec {
    const char* textKey;
    const char* icons;   // normal;hover;active
    int width;
    int height;
};

const ToolButtonSpec kToolButtons[] = {
    {QT_TRANSLATE_NOOP("View_Menu_Frame", "cut_New"), "new_black.png;new_black.png;new_unhover.png", 82, 60},
    {QT_TRANSLATE_NOOP("View_Menu_Frame", "cut_Project"), "project_black.png;project_black.png;project_unhover.png",
     82, 60},
    {QT_TRANSLATE_NOOP("View_Menu_Frame", "cut_Shape"), "shape_black.png;shape_black.png;shape_unhover.png", 82, 60},
    {QT_TRANSLATE_NOOP("View_Menu_Frame", "cut_Image"), "image_black.png;image_black.png;image_unhover.png", 82, 60},
    {QT_TRANSLATE_NOOP("View_Menu_Frame", "cut_Phrase"), "phrase_black.png;phrase_black.png;phrase_unhover.png", 82,
     60},
    {QT_TRANSLATE_NOOP("View_Menu_Frame", "cut_Text"), "text_black.png;text_black.png;text_unhover.png", 82, 60},
    {QT_TRANSLATE_NOOP("View_Menu_Frame", "cut_Upload"), "load_hover.png;load_hover.png;load_hover.png", 137, 48},
};

const char* const kActiveStyle = "background-color:#FFFFFF;";
const char* const kIdleStyle = "background-color:transparent;";

void setHighlight(QAbstractButton* button, bool on)
{
    if (auto* ex = qobject_cast<CPushButtonEx*>(button))
        ex->setActive(on);
    button->setStyleSheet(QString::fromLatin1(on ? kActiveStyle : kIdleStyle));
}

}

View_Menu_Frame::View_Menu_Frame(QWidget* parent)
    : QFrame(parent)
{
    ensureDesignResources();
    setupForm();
    m_pButtonGroup = new QButtonGroup(this);
    addButtons();
    connect(m_pButtonGroup, QOverload<int>::of(&QButtonGroup::idClicked), this, &View_Menu_Frame::onToolItemClicked);
}

View_Menu_Frame::~View_Menu_Frame() = default;

void View_Menu_Frame::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("View_Menu_Frame"));
    resize(82, 537);
    setMinimumSize(82, 0);
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_pGridLayout->setSpacing(0);
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);
    m_pVLay = new QVBoxLayout();
    m_pVLay->setObjectName(QStringLiteral("vLay"));
    m_pVLay->setSpacing(0);
    m_pGridLayout->addLayout(m_pVLay, 0, 0, 1, 1);
    m_pSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_pGridLayout->addItem(m_pSpacer, 1, 0, 1, 1);
    setWindowTitle(QCoreApplication::translate("View_Menu_Frame", "Frame"));
    QMetaObject::connectSlotsByName(this);
}

void View_Menu_Frame::addButtons()
{
    int id = 0;
    for (const ToolButtonSpec& spec : kToolButtons) {
        auto* button = new CPushButtonEx(this);
        button->setText(tr(spec.textKey));
        button->setFixedSize(spec.width, spec.height);
        button->setContentsMargins(0, 0, 0, 0);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        button->setTextColor(QStringLiteral("#252A33"));
        button->setHoverTextColor(QStringLiteral("#252A33"));
        button->setActiveTextColor(QStringLiteral("#FFFFFF"));
        button->setBackgroundColors(QStringLiteral("#FFFFFF"), QStringLiteral("#93D1FC"), QStringLiteral("#0078D6"));
        button->setBackgroundMode(1);
        button->setIconDir(QStringLiteral(":/images/Menu_icon"));
        button->setIcons(QString::fromLatin1(spec.icons));
        connect(button, &CPushButtonEx::clientSizeChangeByDrag, this, &View_Menu_Frame::clientSizeChangeByDrag);
        m_pVLay->addWidget(button);
        m_pButtonGroup->addButton(button, id++);
    }
}

void View_Menu_Frame::onToolItemClicked(int index)
{
    m_nCurrentIndex = index;
    // The group that sent the click; a direct call uses the frame's own.
    auto* group = qobject_cast<QButtonGroup*>(sender());
    if (!group)
        group = m_pButtonGroup;
    const QList<QAbstractButton*> buttons = group->buttons();
    for (QAbstractButton* button : buttons)
        setHighlight(button, group->id(button) == index);
    emit sig_toolClicked(index);
}

void View_Menu_Frame::resetTools()
{
    if (m_nCurrentIndex == kShapeIndex || m_nCurrentIndex == kTextIndex)
        return;
    const QList<QAbstractButton*> buttons = m_pButtonGroup->buttons();
    for (QAbstractButton* button : buttons)
        setHighlight(button, false);
    m_nCurrentIndex = -1;
}

bool View_Menu_Frame::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space
        && m_pButtonGroup->buttons().contains(qobject_cast<QAbstractButton*>(object))) {
        event->accept();
        return true;
    }
    return QFrame::eventFilter(object, event);
}

void View_Menu_Frame::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
}

void View_Menu_Frame::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
}
