/*
 * Runs one firmware upgrade behind a three-page card: progress, success, failure. startUpgrade()
 * sorts its argument into an offered address or a local file and hands over to startTransfer(),
 * which fetches the image first when needed, then gives it to DeviceManager on T6 machines or to
 * the FirmwareUpgradeViewModel on others. Both routes report back through signals that move the
 * progress bar and end in finish(), which picks the result page. Retry enters again at
 * startTransfer() and relies on the address, file and T6 flag kept from startUpgrade(). Page
 * changes drive the card's height through applyHeight().
 */
#include "upgradeprocessview.h"

#include "common.h"
#include "devicemanager.h"
#include "firmwareupgradeview.h"
#include "firmwareupgradeviewmodel.h"
#include "upgradehost.h"
#include "logcategories.h"
#include "upgradecardstyle.h"
#include "upgradefiles.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using UpgradeCardStyle::fixedSpacer;
using UpgradeCardStyle::stretch;

namespace {

constexpr int kTickMs = 16;
constexpr int kDisconnectDelayMs = 300;
const char* const kTitleStyle = "font-size:20px;\nfont-weight:bold;";
const char* const kTextStyle = "font-size:16px;";

// Only the outer layout is installed on the page; callers fill the returned inner column, which
// the outer layout owns.
QVBoxLayout* pageColumn(QWidget* page, const QString& outer, const QString& inner)
{
    auto* outerLayout = new QVBoxLayout(page);
    outerLayout->setObjectName(outer);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setObjectName(inner);
    column->setSpacing(0);
    outerLayout->addLayout(column);
    return column;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const char* style)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(QLatin1String(style));
    return label;
}

QPushButton* makePill(QWidget* parent, const QString& name, const QString& text, const QString& style, bool fixedWidth)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(40);
    // With a minimum instead of a fixed width, a longer translated caption can widen the button
    // beyond 128 px.
    if (fixedWidth)
        button->setFixedWidth(128);
    else
        button->setMinimumWidth(128);
    button->setStyleSheet(style);
    return button;
}

// A page's title row: the bold title and the close cross after it.
QPushButton* addTitleRow(QWidget* page, QVBoxLayout* column, const QString& rowName, const QString& titleName,
                         const QString& title, const QString& closeName, const QString& closeTip)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(rowName);
    row->setSpacing(0);
    QLabel* label = makeLabel(page, titleName, title, kTitleStyle);
    label->setFixedHeight(30);
    row->addWidget(label);
    row->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    QPushButton* close = UpgradeCardStyle::makeCloseButton(page, closeName, closeTip);
    row->addWidget(close);
    column->addLayout(row);
    return close;
}

// A row of buttons kept to the right.
QHBoxLayout* buttonRow(const QString& name)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(name);
    row->addSpacerItem(stretch());
    return row;
}

}

UpgradeProcessView::UpgradeProcessView(QWidget* parent)
    : QWidget(parent)
{
    // The form must exist before anything else here: connectSlotsByName() searches the child
    // widgets, and the connections below use the pointers buildForm() fills.
    buildForm();
    // Wires the on_<objectName>_clicked slots by name. Renaming a button's object name, or its
    // slot, silently breaks the click, since no explicit connect() backs it up.
    QMetaObject::connectSlotsByName(this);
    UpgradeCardStyle::makeFloating(this);
    connect(m_progressBar, &QProgressBar::valueChanged, this,
            [this](int value) { m_labelProgress->setText(QString::number(value) + QLatin1Char('%')); });
    m_progressBar->setValue(0);
    m_labelProgress->setText(QStringLiteral("0%"));
    connect(m_stack, &QStackedWidget::currentChanged, this, &UpgradeProcessView::applyHeight);
    // buildForm() selected its page before currentChanged was connected, so the first height has
    // to be applied by hand. The switch to PageDoing below is then a real change and sizes the
    // card again.
    applyHeight();
    m_stack->setCurrentIndex(PageDoing);
    m_btnClose->setVisible(true);
    m_btnCancel->setVisible(true);
    m_pProgressTimer = new QTimer(this);
    connect(m_pProgressTimer, &QTimer::timeout, this, &UpgradeProcessView::progressTick);
    DeviceManager* manager = DeviceManager::instance();
    connect(manager, &DeviceManager::sig_updateFirmwareProgress, this, &UpgradeProcessView::onT6Progress);
    connect(manager, &DeviceManager::sig_updateFirmwareFinished, this, &UpgradeProcessView::onT6Finished);
}

UpgradeProcessView::~UpgradeProcessView()
{
    // Neither model is given a parent, so the view deletes them itself. Both are QPointers: one
    // that is already gone reads as null, and deleting null does nothing.
    delete m_model;
    delete m_fetcher;
}

void UpgradeProcessView::buildForm()
{
    setObjectName(QStringLiteral("UpgradeProcessView"));
    resize(560, 260);
    QWidget* main = UpgradeCardStyle::addMainCard(this, 560);
    auto* mainColumn = new QVBoxLayout(main);
    mainColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    mainColumn->setContentsMargins(30, 30, 30, 30);
    mainColumn->setSpacing(0);
    m_stack = new QStackedWidget(main);
    m_stack->setObjectName(QStringLiteral("stackedWidgetMain"));
    mainColumn->addWidget(m_stack);
    // The order of these three calls gives the pages their indexes and must match the Page enum:
    // doing 0, success 1, failed 2. The stack takes ownership of the pages, which are built
    // without a parent.
    m_stack->addWidget(buildDoingPage());
    m_stack->addWidget(buildSuccessPage());
    m_stack->addWidget(buildFailedPage());
    m_stack->setCurrentIndex(PageSuccess);
}

QWidget* UpgradeProcessView::buildDoingPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageDoingUpgrade"));
    QVBoxLayout* column = pageColumn(page, QStringLiteral("verticalLayout_4"), QStringLiteral("verticalLayout_2"));
    m_btnClose = addTitleRow(page, column, QStringLiteral("horizontalLayout_4"), QStringLiteral("label"),
                             tr("cut_FirmwareUpgrade"), QStringLiteral("btnClose"), tr("cut_Close"));
    column->addSpacerItem(fixedSpacer(14));
    m_labDescription = makeLabel(page, QStringLiteral("labDescription"), tr("cut_DonotDisconnect"), kTextStyle);
    m_labDescription->setWordWrap(true);
    column->addWidget(m_labDescription);
    column->addSpacerItem(fixedSpacer(24));
    m_progressBar = new QProgressBar(page);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setFixedHeight(12);
    m_progressBar->setTextVisible(false);
    m_progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar {\n    border: none;\n    border-radius: 6px;\n    background-color: #BFF7F3;\n}\n\n"
        "QProgressBar::chunk {\n    background-color: #30CCD8;\n    border-radius: 6px;\n}"));
    column->addWidget(m_progressBar);
    column->addSpacerItem(fixedSpacer(8));
    m_labelProgress = makeLabel(page, QStringLiteral("labelProgress"), QStringLiteral("0%"), kTextStyle);
    m_labelProgress->setFixedHeight(24);
    column->addWidget(m_labelProgress);
    m_widgetBottom = new QWidget(page);
    m_widgetBottom->setObjectName(QStringLiteral("widgetBottom"));
    // applyHeight() takes these same 64 px off the card in a forced upgrade, when this strip is
    // hidden; change both together.
    m_widgetBottom->setFixedHeight(64);
    QVBoxLayout* bottom = pageColumn(m_widgetBottom, QStringLiteral("verticalLayout_5"), QStringLiteral("verticalLayout_6"));
    bottom->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QHBoxLayout* row = buttonRow(QStringLiteral("horizontalLayout_6"));
    m_btnCancel = makePill(m_widgetBottom, QStringLiteral("btnCancel"), tr("cut_Cancel"), UpgradeCardStyle::primaryButton(), true);
    row->addWidget(m_btnCancel);
    bottom->addLayout(row);
    column->addWidget(m_widgetBottom);
    return page;
}

QWidget* UpgradeProcessView::buildSuccessPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageUpgradeSuccess"));
    QVBoxLayout* column = pageColumn(page, QStringLiteral("verticalLayout_8"), QStringLiteral("verticalLayout_7"));
    m_btnCloseSuccess = addTitleRow(page, column, QStringLiteral("horizontalLayout_2"), QStringLiteral("labTitle"),
                                    tr("cut_aboutferrow_upgrade_success"), QStringLiteral("btnCloseSuccess"),
                                    tr("cut_Close"));
    column->addSpacerItem(fixedSpacer(10));
    QLabel* text = makeLabel(page, QStringLiteral("labDescriptionSuccess"), tr("cut_firmware_upgrade_success"), kTextStyle);
    text->setWordWrap(true);
    column->addWidget(text);
    column->addSpacerItem(fixedSpacer(10));
    QHBoxLayout* row = buttonRow(QStringLiteral("horizontalLayout"));
    // No member keeps this button, because nothing shows or hides it later; its object name alone
    // links it to its slot.
    row->addWidget(makePill(page, QStringLiteral("btnGotIt"), tr("cut_I_know"), UpgradeCardStyle::primaryButton(), true));
    column->addLayout(row);
    return page;
}

QWidget* UpgradeProcessView::buildFailedPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageUpgradeFailed"));
    QVBoxLayout* column = pageColumn(page, QStringLiteral("verticalLayout_12"), QStringLiteral("verticalLayout_11"));
    m_btnCloseFailed = addTitleRow(page, column, QStringLiteral("horizontalLayout_8"), QStringLiteral("label_4"),
                                   tr("cut_UpdateFailedTitle"), QStringLiteral("btnCloseFailed"), tr("cut_Close"));
    column->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_labDescriptionFailed = makeLabel(page, QStringLiteral("labDescriptionFailed"), tr("cut_UpgradeFailed"), "");
    m_labDescriptionFailed->setWordWrap(true);
    column->addWidget(m_labDescriptionFailed);
    column->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QHBoxLayout* row = buttonRow(QStringLiteral("horizontalLayout_9"));
    m_btnHelpCenter = makePill(page, QStringLiteral("btnHelpCenter"), tr("cut_Help"), UpgradeCardStyle::secondaryButton(), false);
    row->addWidget(m_btnHelpCenter);
    row->addSpacerItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    row->addWidget(makePill(page, QStringLiteral("btnRetry"), tr("cut_Retry"), UpgradeCardStyle::primaryButton(), false));
    column->addLayout(row);
    return page;
}

// Gives the card the fixed height of the current page. The Chinese texts get less room than the
// other languages: on the progress page the description has 24 px instead of 48, and the card is
// 260 px high instead of 284. A forced upgrade drops the 64 px button strip there, which leaves
// 196 or 220.
void UpgradeProcessView::applyHeight()
{
    const bool zh = FirmwareUpgradeView::isChineseUi();
    switch (m_stack->currentIndex()) {
    case PageDoing:
        m_labDescription->setFixedHeight(zh ? 24 : 48);
        setFixedHeight((zh ? 260 : 284) - (m_forced ? 64 : 0));
        break;
    case PageSuccess:
        setFixedHeight(zh ? 226 : 250);
        break;
    case PageFailed:
        m_labDescriptionFailed->setFixedHeight(zh ? 100 : 120);
        setFixedHeight(zh ? 260 : 280);
        break;
    default:
        break;
    }
}

void UpgradeProcessView::centerOnParent()
{
    UpgradeCardStyle::centerOnParent(this);
}

void UpgradeProcessView::resetView()
{
    m_forced = true;
    for (QWidget* w : {static_cast<QWidget*>(m_btnClose), static_cast<QWidget*>(m_btnCancel), m_widgetBottom,
                       static_cast<QWidget*>(m_btnCloseSuccess), static_cast<QWidget*>(m_btnCloseFailed),
                       static_cast<QWidget*>(m_btnHelpCenter)})
        w->hide();
    // m_forced changes the height of the progress page, but selecting the page that is already
    // current emits no currentChanged. Going to another page and back (0 to 1 to 0, or 2 to 0 to
    // 2) makes applyHeight() run with the new flag.
    const int current = m_stack->currentIndex();
    m_stack->setCurrentIndex(current == 0 ? 1 : 0);
    m_stack->setCurrentIndex(current);
}

void UpgradeProcessView::startUpgrade(const QString& filePath)
{
    UpgradeFiles::Offer offer;
    // Only whether the text is an offered address matters here; the offer's details are not used.
    // One of the two members receives the text and the other is cleared, so an address or file
    // from an earlier run cannot leak into this one.
    const bool offered = UpgradeFiles::offerAt(filePath, &offer);
    m_offerUrl = offered ? filePath : QString();
    m_filePath = offered ? QString() : filePath;
    // Read once per upgrade, so a retry takes the same route as the first attempt.
    m_t6 = Common::Instance()->currentMachineIsT6();
    if (!m_t6) {
        // A fresh model per upgrade also drops the signal connections of the previous one, so late
        // reports from it cannot reach this view.
        delete m_model;
        m_model = new FirmwareUpgradeViewModel;
        connect(m_model, &FirmwareUpgradeViewModel::sig_updateProcess, this, &UpgradeProcessView::setTargetProgress);
        connect(m_model, &FirmwareUpgradeViewModel::sig_upgradeStatus, this,
                [this](OperatorStatus status) { onModelStatus(status); });
    }
    startTransfer();
}

void UpgradeProcessView::fetchThenTransfer()
{
    delete m_fetcher;
    m_fetcher = new FirmwareUpgradeViewModel;
    // The handlers capture this pointer rather than reading m_fetcher, so each one disposes of the
    // very object that called it.
    FirmwareUpgradeViewModel* fetcher = m_fetcher;
    connect(fetcher, &FirmwareUpgradeViewModel::sig_imageFetched, this, [this, fetcher](const QString& path) {
        // deleteLater() rather than delete, because the fetcher is still in the middle of emitting
        // this signal.
        fetcher->deleteLater();
        m_filePath = path;
        // Back to the start with a file in hand: startTransfer() now checks the downloaded image
        // before it goes to the machine.
        startTransfer();
    });
    connect(fetcher, &FirmwareUpgradeViewModel::sig_imageFetchFailed, this, [this, fetcher] {
        fetcher->deleteLater();
        finish(false);
    });
    fetcher->fetchImage(m_offerUrl);
}

// Both paths can run again on retry: T6 through the device manager, the others on the same model.
void UpgradeProcessView::startTransfer()
{
    // The offered image comes when the user asked for it, and again on a
    // retry when it did not come whole.
    // The image is read and its digest taken once, where it is asked.
    const bool accepted = (!m_offerUrl.isEmpty() || m_t6) && !m_filePath.isEmpty()
                          && UpgradeFiles::isAccepted(m_filePath);
    if (!m_offerUrl.isEmpty() && !accepted) {
        fetchThenTransfer();
        return;
    }
    // An offer without an accepted image has already returned above, so the refusal below concerns
    // only a T6 upgrade from a local file.
    if (m_t6) {
        // The machine's own transfer reads the file: only the accepted image goes.
        if (!accepted) {
            qCWarning(lcUpgrade) << "the image was not accepted";
            finish(false);
            return;
        }
        DeviceManager::instance()->upgradeFirmware(m_filePath);
    } else if (m_model)
        m_model->upgradeFirmware(m_filePath);
}

void UpgradeProcessView::showFailedPage()
{
    m_stack->setCurrentIndex(PageFailed);
}

// Sets the value the bar should climb to; progressTick() does the climbing. Reports that arrive
// when another page is showing are dropped, so the progress page must be current before a transfer
// starts.
void UpgradeProcessView::setTargetProgress(int value)
{
    if (m_stack->currentIndex() != PageDoing)
        return;
    m_targetProgress = value;
    m_pProgressTimer->stop();
    m_pProgressTimer->start(kTickMs);
}

// Moves the bar 2 points per tick, so a jump in the model's reports looks gradual. The tick that
// finds the bar beyond the target stops the timer but still takes its step: for target 20 the bar
// goes 20, 22, 24 and rests. Steps end at 88, since 88 + 2 is not below 90; on this route the end
// is shown by the success page, not by a full bar.
void UpgradeProcessView::progressTick()
{
    const int bar = m_progressBar->value();
    if (bar > m_targetProgress)
        m_pProgressTimer->stop();
    if (bar + 2 < 90)
        m_progressBar->setValue(bar + 2);
}

// T6 values go to the bar directly, without the timer. Values outside 0 to 100 are ignored and
// leave the bar as it was, which matters because onT6Finished() reads it.
void UpgradeProcessView::onT6Progress(int value)
{
    if (value >= 0 && value <= 100)
        m_progressBar->setValue(value);
}

// The finished signal carries no result, so the bar itself decides: 100 means success and anything
// less, such as 99, means failure. The last progress report must therefore arrive before this
// signal.
void UpgradeProcessView::onT6Finished()
{
    finish(m_progressBar->value() == 100);
}

// Only the two final states end the upgrade; doing and invalid leave the page as it is.
void UpgradeProcessView::onModelStatus(int status)
{
    if (status == Status_Upgrade_Success)
        finish(true);
    else if (status == Status_Upgrade_Failed)
        finish(false);
}

void UpgradeProcessView::finish(bool success)
{
    if (!success) {
        m_stack->setCurrentIndex(PageFailed);
        return;
    }
    if (!Common::Instance()->getCurrentDevice().address.isEmpty()) {
        // The success page appears at once and the disconnect follows 300 ms later. With this view
        // as the context object, the call is dropped if the view is destroyed in between.
        QTimer::singleShot(kDisconnectDelayMs, this, &UpgradeLink::disconnectCurrentDevice);
    }
    m_stack->setCurrentIndex(PageSuccess);
}

void UpgradeProcessView::keyPressEvent(QKeyEvent* event)
{
    // In a forced upgrade Escape falls through to the default handling instead of cancelling.
    if (event->key() == Qt::Key_Escape && !m_forced) {
        on_btnCancel_clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void UpgradeProcessView::on_btnClose_clicked()
{
    on_btnCancel_clicked();
}

void UpgradeProcessView::on_btnCancel_clicked()
{
    DeviceManager::instance()->cancelUpgrade();
    close();
}

void UpgradeProcessView::on_btnCloseSuccess_clicked()
{
    close();
}

void UpgradeProcessView::on_btnGotIt_clicked()
{
    close();
}

void UpgradeProcessView::on_btnCloseFailed_clicked()
{
    close();
    // The host may be absent, in which case the card just closes without a new check.
    if (UpgradeHost* host = UpgradeHost::instance())
        host->checkFirmwareUpgrade();
}

void UpgradeProcessView::on_btnHelpCenter_clicked()
{
    UpgradeLink::disconnectCurrentDevice();
    emit sig_openHelpCenter();
}

void UpgradeProcessView::on_btnRetry_clicked()
{
    // Without a connected machine the failed page stays up and the connection view is asked for;
    // the user can press retry again afterwards.
    if (!Common::Instance()->getCurrentDevice().connected) {
        emit sig_showDeviceConnectionView();
        return;
    }
    // The page has to change before startTransfer(): progress is ignored on other pages, and a
    // refused image calls finish(false) at once, whose failed page would otherwise be covered
    // again.
    m_stack->setCurrentIndex(PageDoing);
    m_btnClose->setVisible(true);
    m_btnCancel->setVisible(true);
    startTransfer();
}
