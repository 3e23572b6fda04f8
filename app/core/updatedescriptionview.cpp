/*
 * Builds and drives a frameless 360 by 532 card that announces a newer version and asks whether to
 * update. A form struct creates the widget tree once, from the view's constructor, and keeps raw
 * pointers into it; setVersionInfo then replaces the placeholder texts, so it belongs before the
 * card is shown. Clicks reach the slots through object names, and the slots answer with signals
 * alone. The forced flag ties the parts together: setVersionInfo stores it and hides the ways out,
 * and the slots for closing and postponing check it again.
 */
#include "updatedescriptionview.h"

#include "cglobalnotifycenter.h"
#include "upgraderesources.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// A spring that takes whatever width is left over in its row. The layout it is added to owns it,
// so each call must give a new one.
QSpacerItem* horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// With the default policy the gap keeps exactly the given height; another policy lets the layout
// stretch or squeeze it. As with the horizontal spring, the receiving layout becomes the owner.
QSpacerItem* verticalSpacer(int height, QSizePolicy::Policy vertical = QSizePolicy::Fixed)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, vertical);
}

// Puts the widget between two equal springs, which split the free width. The 76 pixel logo in the
// 360 pixel card gets (360 - 76) / 2 = 142 pixels on either side. The caller must add the returned
// row to a layout, which then owns it.
QHBoxLayout* centredRow(const char* name, QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QLatin1String(name));
    row->setSpacing(0);
    row->addItem(horizontalSpacer());
    row->addWidget(widget);
    row->addItem(horizontalSpacer());
    return row;
}

// The first rule has a plain type selector, so it also reaches the widgets inside and gives them
// white ground and dark text unless their own sheet says otherwise. The rounding names widgetMain
// and stays with that one widget.
const char* const kMainStyle =
    "QWidget{\n\tbackground-color:#FFFFFF;\n\tcolor: #171717;\n}\nQWidget#widgetMain{\n\tborder-radius:24px;\n}";
const char* const kCloseStyle =
    "QPushButton{border-image: url(:/images/common/close_normal.png);margin:2px;}\n"
    "QPushButton::hover{border-image: url(:/images/common/close_hover.png);}\n"
    "QPushButton::pressed{border-image: url(:/images/common/close_pressed.png);}\n"
    "QPushButton::disabled{border-image: url(:/images/common/close_disabled.png);}";
const char* const kLogoStyle = "border-image: url(:/images/connectpage/firmware/logo.png);";
const char* const kCurrentVersionStyle = "margin-left:20px;\nmargin-right:20px;\nfont-size:16px;\nfont-weight:bold;";
const char* const kCenterStyle =
    "QWidget#widgetCenter{\nmargin-left:24px;\nmargin-right:24px;\nbackground-color:#E8FFFD;\nborder-radius:12px;\n}";
const char* const kHeadingStyle = "font-size:20px;\ncolor: #171717;\nfont-weight:bold;\nbackground-color:#E8FFFD;";
// The radius of 15 is half of the badge's fixed height of 30, which makes its ends round. Change
// the two together.
const char* const kBadgeStyle = "background-color:#30CCD8;\nfont-size:14px;\ncolor:#FFFFFF;\nborder-radius:15px;";
const char* const kContentStyle =
    "QTextBrowser\n{\n\tbackground: #E8FFFD;\n\tborder: none;\n\tpadding-left: 16px;\n\tpadding-right: 16px;\n}\n";
// Colours with eight digits carry their alpha first: CC is about 80 percent, 7F about 50 and 4C
// about 30, so the button fades as it goes from hovered to pressed to disabled. The radius of 20
// is half of the 40 pixel height.
const char* const kUpdateNowStyle =
    "QPushButton\n{\n    color: #FFFFFFFF;\n    background-color: #FF171717;\n    border-radius: 20px;\n"
    "    font-size: 16px;\n\tpadding: 0px 12px;\n\theight:40px;\n\tmin-width: 168px;\n}\n\n"
    "QPushButton:hover\n{\n    color: #CCFFFFFF;\n    background-color: #CC171717;\n}\n\n"
    "QPushButton:pressed\n{\n    color: #7FFFFFFF;\n    background-color: #7F171717;\n}\n\n"
    "QPushButton:disabled\n{\n    color: #4CFFFFFF;\n    background-color: #FFB2B2B2;\n}\n\n"
    "QPushButton:focus\n{\n    outline: none;\n}";
const char* const kUpdateLaterStyle =
    "QPushButton\n{\n    color: #FF171717;\n    background-color: #FFFFFFFF;\n    border-radius: 20px;\n"
    "    border: 2px solid #FF171717;\n    font-size: 16px;\n\theight:40px;\n\tpadding: 0px 12px;\n"
    "\tmin-width: 168px;\n}\n\n"
    "QPushButton:hover\n{\n    color: #CC171717;\n    background-color: #CCE7E7E7;\n    border: 2px solid #FF171717;\n}\n\n"
    "QPushButton:pressed\n{\n    color: #FFFFFFFF;\n    background-color: #FF171717;\n    border: 2px solid #FF171717;\n}\n\n"
    "QPushButton:disabled\n{\n    color: #FFB2B2B2;\n    background-color: #FFFFFFFF;\n    border: 2px solid #FFB2B2B2;\n}\n\n"
    "QPushButton:focus\n{\n    outline: none;\n}";
// A zero-width bar: the description scrolls with the wheel and shows none.
const char* const kScrollBarStyle =
    "QScrollBar:vertical {background: #E8FFFD;width: 0px;border: 0; margin: 0;}"
    "QScrollBar::handle:vertical {background-color: #DEDCDC;border-radius: 4px;min-height: 80px;}"
    "QScrollBar::handle:vertical:hover {background: #AAAAAA;border-radius: 4px;min-height: 80px;}"
    "QScrollBar::add-line, QScrollBar::sub-line {width: 0;height: 0;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical {background: #E8FFFD;}";

}

// The card's widgets, named as its style sheets and slots address them.
struct UpdateDescriptionViewForm
{
    // None of these pointers owns anything: the widgets and layouts belong to the Qt parent tree
    // under the view, so deleting the struct frees only the struct. They are usable once setupUi
    // has run.
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widgetMain = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    // Holds the card's rows, from the close button down to the bottom margin. It is the layout
    // that has to be invalidated when buttonGap or bottomMargin changes size.
    QVBoxLayout* verticalLayout_2 = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* label = nullptr;
    QLabel* labCurrentVersion = nullptr;
    QWidget* widgetCenter = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* labLatestVersion = nullptr;
    QTextBrowser* textBrowserContent = nullptr;
    QPushButton* btnUpdateNow = nullptr;
    QPushButton* btnUpdateLater = nullptr;
    QSpacerItem* buttonGap = nullptr;     // between the two button rows
    QSpacerItem* bottomMargin = nullptr;

    // Rows are added from top to bottom with a spacing of 0, so their heights must add up by hand:
    // 35 for the close row, 81 for the logo row, then 16, 24, 20, 212 and 20 make 408 of the 532
    // pixels. The remaining 124 hold the 12 pixel gap, the 24 pixel bottom margin and 88 for the
    // two buttons. A row that grows has to take its pixels from another.
    void setupUi(QWidget* view)
    {
        // A name given beforehand is kept.
        if (view->objectName().isEmpty())
            view->setObjectName(QStringLiteral("UpdateDescriptionView"));
        // centreInParent reads this size right after setupUi, before any layout pass has run.
        view->resize(360, 532);
        verticalLayout = new QVBoxLayout(view);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        widgetMain = new QWidget(view);
        widgetMain->setObjectName(QStringLiteral("widgetMain"));
        widgetMain->setFixedSize(360, 532);
        widgetMain->setStyleSheet(QLatin1String(kMainStyle));
        verticalLayout_3 = new QVBoxLayout(widgetMain);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        verticalLayout_2 = new QVBoxLayout;
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);

        auto* closeRow = new QHBoxLayout;
        closeRow->setObjectName(QStringLiteral("horizontalLayout_5"));
        closeRow->setSpacing(0);
        // Only the top and right margins are replaced; the other two are read back and set again
        // as they were.
        const QMargins defaults = closeRow->contentsMargins();
        closeRow->setContentsMargins(defaults.left(), 13, 16, defaults.bottom());
        // A single spring on the left pushes the button against the right margin.
        closeRow->addItem(horizontalSpacer());
        btnClose = new QPushButton(widgetMain);
        btnClose->setObjectName(QStringLiteral("btnClose"));
        btnClose->setFixedSize(22, 22);
        btnClose->setCursor(Qt::PointingHandCursor);
        btnClose->setStyleSheet(QLatin1String(kCloseStyle));
        closeRow->addWidget(btnClose);
        verticalLayout_2->addLayout(closeRow);

        label = new QLabel(widgetMain);
        label->setObjectName(QStringLiteral("label"));
        label->setFixedSize(76, 76);
        label->setStyleSheet(QLatin1String(kLogoStyle));
        QHBoxLayout* logoRow = centredRow("horizontalLayout_4", label);
        const QMargins logoMargins = logoRow->contentsMargins();
        // Moves the logo 5 pixels down from the close row and leaves the other margins alone.
        logoRow->setContentsMargins(logoMargins.left(), 5, logoMargins.right(), logoMargins.bottom());
        verticalLayout_2->addLayout(logoRow);
        verticalLayout_2->addItem(verticalSpacer(16));

        labCurrentVersion = new QLabel(widgetMain);
        labCurrentVersion->setObjectName(QStringLiteral("labCurrentVersion"));
        labCurrentVersion->setFixedHeight(24);
        labCurrentVersion->setAlignment(Qt::AlignCenter);
        labCurrentVersion->setStyleSheet(QLatin1String(kCurrentVersionStyle));
        verticalLayout_2->addWidget(labCurrentVersion);
        verticalLayout_2->addItem(verticalSpacer(20));

        widgetCenter = new QWidget(widgetMain);
        widgetCenter->setObjectName(QStringLiteral("widgetCenter"));
        // The fixed parts inside take 16 + 30 + 10 + 110 + 10 = 176 pixels, which leaves 36 for
        // the heading and the gap below it. That gap prefers 8 pixels but may give way, so it
        // absorbs small differences in the heading's font height.
        widgetCenter->setFixedHeight(212);
        widgetCenter->setStyleSheet(QLatin1String(kCenterStyle));
        auto* centerOuter = new QVBoxLayout(widgetCenter);
        centerOuter->setObjectName(QStringLiteral("verticalLayout_5"));
        centerOuter->setSpacing(0);
        // The side margins repeat the 24 pixels of kCenterStyle, which keeps the contents inside
        // the coloured box.
        centerOuter->setContentsMargins(24, 0, 24, 0);
        auto* center = new QVBoxLayout;
        center->setObjectName(QStringLiteral("verticalLayout_4"));
        center->setSpacing(0);
        center->addItem(verticalSpacer(16));
        label_2 = new QLabel(widgetCenter);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setAlignment(Qt::AlignCenter);
        label_2->setStyleSheet(QLatin1String(kHeadingStyle));
        center->addWidget(label_2);
        center->addItem(verticalSpacer(8, QSizePolicy::Preferred));
        labLatestVersion = new QLabel(widgetCenter);
        labLatestVersion->setObjectName(QStringLiteral("labLatestVersion"));
        // The badge keeps this size whatever the length of the version text.
        labLatestVersion->setFixedSize(73, 30);
        labLatestVersion->setAlignment(Qt::AlignCenter);
        labLatestVersion->setStyleSheet(QLatin1String(kBadgeStyle));
        center->addLayout(centredRow("horizontalLayout_7", labLatestVersion));
        center->addItem(verticalSpacer(10));
        textBrowserContent = new QTextBrowser(widgetCenter);
        textBrowserContent->setObjectName(QStringLiteral("textBrowserContent"));
        // Longer descriptions scroll inside this height instead of stretching the card.
        textBrowserContent->setFixedHeight(110);
        textBrowserContent->setContextMenuPolicy(Qt::NoContextMenu);
        textBrowserContent->setStyleSheet(QLatin1String(kContentStyle));
        center->addWidget(textBrowserContent);
        center->addItem(verticalSpacer(10));
        centerOuter->addLayout(center);
        verticalLayout_2->addWidget(widgetCenter);
        verticalLayout_2->addItem(verticalSpacer(20));

        btnUpdateNow = new QPushButton(widgetMain);
        btnUpdateNow->setObjectName(QStringLiteral("btnUpdateNow"));
        btnUpdateNow->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        btnUpdateNow->setCursor(Qt::PointingHandCursor);
        btnUpdateNow->setStyleSheet(QLatin1String(kUpdateNowStyle));
        verticalLayout_2->addLayout(centredRow("horizontalLayout_3", btnUpdateNow));
        // Kept in a member, like bottomMargin below, because a forced update shrinks it later.
        buttonGap = verticalSpacer(12);
        verticalLayout_2->addItem(buttonGap);

        btnUpdateLater = new QPushButton(widgetMain);
        btnUpdateLater->setObjectName(QStringLiteral("btnUpdateLater"));
        btnUpdateLater->setCursor(Qt::PointingHandCursor);
        btnUpdateLater->setStyleSheet(QLatin1String(kUpdateLaterStyle));
        verticalLayout_2->addLayout(centredRow("horizontalLayoutCancel", btnUpdateLater));
        bottomMargin = verticalSpacer(24);
        verticalLayout_2->addItem(bottomMargin);

        verticalLayout_3->addLayout(verticalLayout_2);
        verticalLayout->addWidget(widgetMain);

        // The texts are set after all widgets exist, since retranslateUi uses their pointers
        // without checking them.
        retranslateUi(view);
        // Links slots to children by name: on_btnClose_clicked is called for clicked of the child
        // named btnClose. It has to come after the names are set and the widgets are in the view's
        // tree. Renaming a button or a slot on one side only still compiles, but the click no
        // longer arrives.
        QMetaObject::connectSlotsByName(view);
    }

    // The cut_ texts are lookup keys, and translate returns the key itself when no translation is
    // loaded. Both version labels go back to placeholders here, so a later call would have to be
    // followed by setVersionInfo.
    void retranslateUi(QWidget* view)
    {
        view->setWindowTitle(QCoreApplication::translate("UpdateDescriptionView", "Form"));
        btnClose->setToolTip(QCoreApplication::translate("UpdateDescriptionView", "cut_Close"));
        // No caption: the close button shows just the pictures from its style sheet, as the logo
        // label does.
        btnClose->setText(QString());
        label->setText(QString());
        labCurrentVersion->setText(QStringLiteral("V0.0.0.1"));
        label_2->setText(QCoreApplication::translate("UpdateDescriptionView", "cut_UpdateVersion"));
        labLatestVersion->setText(QStringLiteral("V0.0.0.2"));
        btnUpdateNow->setText(QCoreApplication::translate("UpdateDescriptionView", "cut_UpgradeNow"));
        btnUpdateLater->setText(QCoreApplication::translate("UpdateDescriptionView", "cut_UpgradeLater"));
    }
};

UpdateDescriptionView::UpdateDescriptionView(QWidget* parent)
    : QWidget(parent), m_form(new UpdateDescriptionViewForm)
{
    ensureUpgradeResources();   // the firmware cards' logo
    m_form->setupUi(this);
    // Frameless alone: the card stays a child of its parent.
    setWindowFlags(Qt::FramelessWindowHint);
    // Leaves the area outside the 24 pixel rounded corners of widgetMain see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    // Lets the card take the keyboard focus, without which keyPressEvent would not see Escape.
    setFocusPolicy(Qt::StrongFocus);
    centreInParent();
    // With this as the context object the connection ends together with the card. The size in the
    // signal is ignored, because centring goes by the parent's own size.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize) { centreInParent(); });
    m_form->textBrowserContent->verticalScrollBar()->setStyleSheet(QLatin1String(kScrollBarStyle));
}

// Frees only the struct; the widgets it points to are deleted afterwards by the QWidget base as
// children.
UpdateDescriptionView::~UpdateDescriptionView()
{
    delete m_form;
}

// Works in the parent's coordinates, or from the primary screen's size when there is no parent. In
// a parent of 1200 by 800 the card goes to ((1200 - 360) / 2, (800 - 532) / 2) = (420, 134). A
// parent smaller than the card gives negative coordinates, so the card overhangs evenly on both
// sides.
void UpdateDescriptionView::centreInParent()
{
    QRect area;
    if (QWidget* parent = parentWidget())
        area = QRect(QPoint(0, 0), parent->size());
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
}

// Fills in the texts and, for a forced update, reduces the card to the single update button. The
// latest version is also stored, because on_btnUpdateLater_clicked sends it along.
void UpdateDescriptionView::setVersionInfo(QString currentVersion, QString latestVersion, QString description,
                                           bool forced)
{
    m_currentVersion = currentVersion;
    m_latestVersion = latestVersion;
    m_form->labCurrentVersion->setText(QStringLiteral("V ") + currentVersion);
    m_form->labLatestVersion->setText(QStringLiteral("V ") + latestVersion);
    // The service's notes are shown as they are, never as markup.
    m_form->textBrowserContent->setPlainText(description);
    m_forced = forced;
    if (!forced)
        return;
    m_form->btnClose->hide();
    m_form->btnUpdateLater->hide();
    // A spacer does not vanish with the button below it, so the gap is set to 0 by hand.
    m_form->buttonGap->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_form->bottomMargin->changeSize(0, 5, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A layout does not notice changeSize on a spacer it already holds; without this call it would
    // go on using the old heights.
    m_form->verticalLayout_2->invalidate();
    m_form->widgetCenter->setMinimumHeight(224);
    // Lowers the minimum from 532 to 480, while the maximum stays at the 532 set by setFixedSize.
    m_form->widgetMain->setMinimumHeight(480);
    setMinimumHeight(480);
}

// Serves both the close button and the Escape key.
void UpdateDescriptionView::on_btnClose_clicked()
{
    // A forced update leaves no way out but updating.
    if (m_forced)
        return;
    emit sig_closeWindow();
}

void UpdateDescriptionView::on_btnUpdateNow_clicked()
{
    emit sig_updateNow();
}

// Sends the version last given to setVersionInfo, so the receiver learns which one was put off.
void UpdateDescriptionView::on_btnUpdateLater_clicked()
{
    if (m_forced)
        return;
    emit sig_updateLater(m_latestVersion);
}

void UpdateDescriptionView::keyPressEvent(QKeyEvent* event)
{
    // A forced update hides the close button, so Escape then does nothing here and goes on to the
    // base class like other keys.
    if (event->key() == Qt::Key_Escape && m_form->btnClose->isVisible()) {
        on_btnClose_clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The widths are compared at show time because the layout has sized the visible buttons by then;
// in the constructor they would not be final.
void UpdateDescriptionView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Update-now is at least as wide as the other button.
    m_form->btnUpdateNow->setMinimumWidth(m_form->btnUpdateLater->width());
}
