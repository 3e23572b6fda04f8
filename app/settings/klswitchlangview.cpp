/*
 * Builds a frameless prompt with a title, a text and two answer buttons, and reports the answer by
 * signals without acting on it. The constructor creates the widgets, fills in the language texts
 * and ties the button slots by object name. setMessage can then replace the texts for another
 * question. The prompt moves to the centre when the main window reports a resize, and it deletes
 * itself once closed, so a caller must not keep using its pointer afterwards.
 */
#include "klswitchlangview.h"

#include "cglobalnotifycenter.h"
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Qt reads eight-digit colours as alpha first: #CC171717 is #171717 at 204/255, or 80 percent
// opacity.
const char* const kCancelStyle =
    "QPushButton{color:#FF171717;background-color:#FFFFFFFF;border:1px solid #FF171717;border-radius:16px;"
    "font-size:16px;padding-left:20px;padding-right:20px;outline:none;}"
    "QPushButton:hover{color:#CC171717;background-color:#CCE7E7E7;border:1px solid #FF171717;}"
    "QPushButton:pressed{color:#FFFFFFFF;background-color:#FF171717;border:1px solid #FF171717;}"
    "QPushButton:disabled{color:#FFB2B2B2;background-color:#FFFFFFFF;border:2px solid #FFB2B2B2;}";
const char* const kRestartStyle =
    "QPushButton{color:#FFFFFFFF;background-color:#FF171717;border:none;border-radius:16px;"
    "font-size:16px;padding-left:20px;padding-right:20px;outline:none;}"
    "QPushButton:hover{color:#CCFFFFFF;background-color:#CC171717;}"
    "QPushButton:pressed{color:#7FFFFFFF;background-color:#7F171717;}"
    "QPushButton:disabled{color:#4CFFFFFF;background-color:#FFB2B2B2;}";
const char* const kCloseStyle =
    "QPushButton{border-image:url(:/images/common/close_normal.png);margin:2px;}"
    "QPushButton:hover{border-image:url(:/images/common/close_hover.png);}"
    "QPushButton:pressed{border-image:url(:/images/common/close_pressed.png);}"
    "QPushButton:disabled{border-image:url(:/images/common/close_disabled.png);}";

} // namespace

// The translucent background lets the corners outside the rounded inner panel show what lies
// behind. Because closing deletes the object, it has to be created with new. The resize connection
// has this as its context, so it ends with the prompt.
KLSwitchLangView::KLSwitchLangView(QWidget* parent) : QWidget(parent)
{
    setupUi();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize) { centerInParent(); });
}

KLSwitchLangView::~KLSwitchLangView() = default;

void KLSwitchLangView::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("KLSwitchLangView"));
    // The panel inside is 538 by 171, which leaves 18 in each direction for the outer layout's
    // margins.
    resize(556, 189);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    auto* main = new QWidget(this);
    main->setObjectName(QStringLiteral("widgetMain"));
    main->setFixedSize(538, 171);
    // The id selector limits the border and radius to the panel. A bare QWidget rule would also
    // reach the labels and buttons within it.
    main->setStyleSheet(QStringLiteral(
        "QWidget#widgetMain{background-color:#FFFFFF;border-radius:26px;border:1px solid #EAEAEA;}"));
    outer->addWidget(main);

    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    auto* body = new QVBoxLayout();
    body->setObjectName(QStringLiteral("verticalLayout"));
    body->setSpacing(0);
    body->setContentsMargins(20, 20, 20, 20);
    mainLayout->addLayout(body);

    auto* titleRow = new QHBoxLayout();
    titleRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    titleRow->setSpacing(0);
    m_title = new QLabel(main);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setFixedHeight(23);
    m_title->setStyleSheet(QStringLiteral("font-size:16px;font-weight:bold;color:#3D3D3D;"));
    titleRow->addWidget(m_title);
    titleRow->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_close = new QPushButton(main);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setFixedSize(23, 23);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setStyleSheet(QLatin1String(kCloseStyle));
    titleRow->addWidget(m_close);
    body->addLayout(titleRow);

    // This spacer and the one below the text share the spare height. Of 171, margins take 40, the
    // title 23, the text 40 and the buttons 32, so about 18 remain for each.
    body->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_content = new QLabel(main);
    m_content->setObjectName(QStringLiteral("label_2"));
    m_content->setFixedHeight(40);
    m_content->setStyleSheet(QStringLiteral("font-size:14px;color:#3D3D3D;"));
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_content->setWordWrap(true);
    body->addWidget(m_content);
    body->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_4"));
    buttons->setSpacing(0);
    // Takes the free width, which pushes both buttons to the right edge.
    buttons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_cancel = new QPushButton(main);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    // A minimum and not a fixed size, so a longer translation or a text from setMessage can widen
    // the button.
    m_cancel->setMinimumSize(108, 32);
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->setStyleSheet(QLatin1String(kCancelStyle));
    buttons->addWidget(m_cancel);
    buttons->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_restart = new QPushButton(main);
    m_restart->setObjectName(QStringLiteral("btnRestart"));
    m_restart->setMinimumSize(108, 32);
    m_restart->setCursor(Qt::PointingHandCursor);
    m_restart->setStyleSheet(QLatin1String(kRestartStyle));
    buttons->addWidget(m_restart);
    body->addLayout(buttons);

    retranslateUi();
    // Ties on_btnCancel_clicked and its siblings to the children named btnCancel, btnClose and
    // btnRestart. The children must exist by now, and renaming an object or a slot alone leaves
    // its button without effect.
    QMetaObject::connectSlotsByName(this);
}

// Runs once, from setupUi, and sets the language prompt's texts. Running it again would overwrite
// what setMessage has set.
void KLSwitchLangView::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    m_title->setText(QApplication::translate("KLSwitchLangView", "cut_ChangeLanguagePrompt"));
    m_close->setToolTip(QApplication::translate("KLSwitchLangView", "cut_Close"));
    m_content->setText(QApplication::translate("KLSwitchLangView", "cut_ChangeLanguageContent"));
    m_cancel->setText(QApplication::translate("KLSwitchLangView", "cut_Cancel"));
    m_restart->setText(QApplication::translate("KLSwitchLangView", "cut_SwitchLanguageRestart"));
}

void KLSwitchLangView::setMessage(const QString& title, const QString& content, const QString& restart,
                                  const QString& cancel)
{
    // Title, content and restart text are replaced even when empty. The cancel text alone has a
    // fallback.
    m_title->setText(title);
    m_content->setText(content);
    m_restart->setText(restart);
    if (!cancel.isEmpty())
        m_cancel->setText(cancel);
}

void KLSwitchLangView::centerInParent()
{
    QSize area;
    if (QWidget* parent = parentWidget())
        area = parent->size();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry().size();
    // With a parent the position is relative to it: a parent of 1200 by 800 puts a prompt of 556
    // by 189 at 322, 305. In a parent narrower than the prompt x turns negative, so both sides are
    // cut off equally.
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
}

void KLSwitchLangView::on_btnCancel_clicked()
{
    // Emitted before close, since closing schedules the deletion of the sender.
    emit sig_restartLater();
    close();
}

void KLSwitchLangView::on_btnClose_clicked()
{
    // Closes without either signal, so a listener cannot take this for an answer.
    close();
}

void KLSwitchLangView::on_btnRestart_clicked()
{
    // The button stays enabled, so further clicks emit the signal again and a receiver has to cope
    // with repeats.
    emit sig_restartApp();
}
