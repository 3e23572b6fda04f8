// A new make request: the design's groups (print then cut, other tools, cuts
// by fill colour) each given a mat record and a plate label and built into
// mat cards; the first card on the canvas, the primary copies kept for copies.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "cuttypes.h"
#include "klflowlayout.h"
#include "makehideelementlistframe.h"
#include "makeindicator.h"
#include "matersetwidget.h"
#include "svgutil.h"

#include "common.h"
#include "klconfigmanager.h"
#include "logcategories.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QWidget>
#include <QTimer>
#include <limits>

using namespace makepage;

namespace {

// Turns a make request into mat cards in two phases: prepareGroupBuilds queues the groups, then
// each is built and the finished cards are refreshed. Small designs run through both phases in one
// call, while larger ones advance by timer through runBuildStep, and both end in showBuiltCards.
// The phases share m_groupBuilds, m_groupBuildIndex and m_buildCardNumber, so only one build may
// be current. m_layoutGeneration marks which one that is, and a queued step with an older number
// drops out.
constexpr double k = MakePageWindow::kUnitsPerCm;
// Between two steps of a staged build: a timer, so that the event loop turns
// (paints, input, other timers) between them.
constexpr int kBuildStepMs = 1;

// The group's fill colour: "fill", else the brush colour; keywords by their
// colour; upper case.
QString fillColourOf(const STRUCT_ELEMENT_DATA& element)
{
    QString colour = element.attributes.value(QStringLiteral("fill"));
    if (colour.isEmpty())
        colour = element.brush.color().name();
    const std::wstring keyword = g_svgUtil.LookupColorKeyword(colour.toStdWString());
    if (!keyword.empty())
        colour = g_svgUtil.ParseQColor(keyword).name();
    // Upper case makes the colour usable as a grouping key: a keyword that resolves to pure red
    // gives #ff0000 from name() and ends as #FF0000, the same key as a fill written #ff0000.
    return colour.toUpper();
}

// Only operations that need no mat: every mat kind is offered.
bool needsNoMat(const QStringList& types)
{
    // An empty list of types also passes, so a group without cut types is treated as needing no
    // mat.
    return std::all_of(types.cbegin(), types.cend(), cuttypes::makeableWithoutMat);
}

QString plateLog(const STRUCT_BASE_PLATE_DATA& plate)
{
    return plate.plateType + QStringLiteral(" %1 x %2").arg(plate.plateWidth).arg(plate.plateHeight);
}

}

// Answers in two places: the mat record goes to m_curPlateData, the word "no" or "need" to label.
// A plate kind other than multiple is taken as it stands. For the multiple kind the default plate
// is tried first, then the plate list is searched; if that finds nothing, m_curPlateData keeps its
// earlier value.
void MakePageWindow::chooseGroupPlate(const QList<STRUCT_ELEMENT_DATA>& group, QString& label)
{
    Common* common = Common::Instance();
    const QStringList types = getCutTypes(group);
    const bool multiple = isMultipleKind(m_plateData.plateType);
    const QString defaultKind = common->getDefultPlateType();
    const QList<STRUCT_BASE_PLATE_DATA> plates = common->getBasePlateData();
    if (needsNoMat(types)) {
        label = QStringLiteral("no");
        if (!multiple) {
            m_curPlateData = m_plateData;
        } else if (defaultKind != QLatin1String("none") && elementsFitDefaultPlate(group)) {
            m_curPlateData = common->getDefaultPlateData();
        } else {
            // Takes the first plate of the none kind, whereas the search for a general mat further
            // down runs from the end and takes the last match. The order of the plate list
            // therefore decides both picks.
            for (const STRUCT_BASE_PLATE_DATA& plate : plates) {
                if (isNoneKind(plate.plateType)) {
                    m_curPlateData = plate;
                    break;
                }
            }
        }
        return;
    }
    label = QStringLiteral("need");
    if (!multiple) {
        m_curPlateData = m_plateData;
    } else if (defaultKind == QLatin1String("General") && elementsFitDefaultPlate(group)) {
        m_curPlateData = common->getDefaultPlateData();
    } else {
        for (int i = plates.size() - 1; i >= 0; --i) {
            if (isGeneralKind(plates.at(i).plateType)) {
                m_curPlateData = plates.at(i);
                break;
            }
        }
    }
}

void MakePageWindow::setElementDatas(QMap<int, QList<STRUCT_ELEMENT_DATA> > elements, const QString& projectId,
                                     ProjectJsonInfo projectInfo)
{
    Q_UNUSED(projectId)
    Common* common = Common::Instance();
    // the series: what the connection manager and the reconnect compare with
    Kalvo::KLConfigManager::instance()->setLastConnectedModelToMake(common->getCurrentDevice().series);
    m_projectId = projectInfo.projectId;
    m_firstEntry = projectInfo.firstEntry;

    // Raising the number cancels a staged build still waiting on its timer: its callbacks captured
    // the old value and return before they touch the cards and groups reset below.
    ++m_layoutGeneration;
    m_bApplying = false;
    m_curIndex = -1;
    clearMaterCards(m_pMaterFlowLayout);
    m_materSetMap.clear();
    m_sendDataList.clear();
    if (m_pIndicator)
        m_pIndicator->deleteLater();
    makeIndicator();

    // Unhooked for the reset, so that writing 1 is not taken for a count entered by the user.
    connectCountEdit(false);
    m_pCountEdit->setText(QStringLiteral("1"));
    connectCountEdit(true);
    m_bCutting = false;
    if (m_pTipDialog1)
        m_pTipDialog1->close();

    m_pStackedWidget->setCurrentIndex(1);
    m_pScaleFrame->hide();
    if (m_pHideElementFrame) {
        m_pHideElementFrame->hide();
        m_pHiddenPb->hide();
    }
    layoutPlateStrip();

    m_groupBuilds.clear();
    m_groupBuildIndex = 0;
    m_buildCardNumber = 0;
    // A missing key yields an empty list, so a design without, say, print elements simply adds 0
    // here.
    const int total = elements.value(1).size() + elements.value(2).size() + elements.value(3).size();
    if (total <= kStagedBuildElements) {
        prepareGroupBuilds(elements);
        for (m_groupBuildIndex = 0; m_groupBuildIndex < m_groupBuilds.size(); ++m_groupBuildIndex) {
            // With no practical limit per step a group normally finishes in one pass; the loop
            // repeats until the step reports the group done.
            while (!buildMaterSetsStep(m_buildCardNumber, m_groupBuilds[m_groupBuildIndex],
                                       std::numeric_limits<int>::max())) {
            }
        }
        for (auto it = m_materSetMap.cbegin(); it != m_materSetMap.cend(); ++it)
            refreshBuiltCard(it.key(), true);
        showBuiltCards();
        return;
    }
    // A big design: its groups, then its cards, come over the next turns,
    // under the loading mask.
    m_bBuilding = true;
    m_bApplying = true;
    emit sig_showLoading();
    const int generation = m_layoutGeneration;
    // The lambda owns its copy of elements, since the parameter is gone when the timer fires.
    // Passing this as context drops the call if the page is destroyed first.
    QTimer::singleShot(kBuildStepMs, this, [this, generation, elements] {
        if (generation != m_layoutGeneration)
            return;
        prepareGroupBuilds(elements);
        QTimer::singleShot(kBuildStepMs, this, [this, generation] { runBuildStep(generation); });
    });
}

// Queues print, tool and cut groups in that order without choosing any plate yet. The choice is
// left to a callback per group because m_curPlateData holds a single record: choosing for all
// groups here would leave only the last choice standing.
void MakePageWindow::prepareGroupBuilds(const QMap<int, QList<STRUCT_ELEMENT_DATA> >& elements)
{
    const QList<STRUCT_ELEMENT_DATA> printList = elements.value(1);
    const QList<STRUCT_ELEMENT_DATA> toolList = elements.value(2);
    const QList<STRUCT_ELEMENT_DATA> cutList = elements.value(3);
    auto addGroup = [this](const QString& label, const QString& colour, const QList<STRUCT_ELEMENT_DATA>& group,
                           std::function<void()> choosePlate) {
        GroupBuild build;
        build.label = label;
        build.colour = colour;
        build.elements = group;
        build.choosePlate = std::move(choosePlate);
        m_groupBuilds.append(build);
    };

    if (!printList.isEmpty()) {
        addGroup(QStringLiteral("general"), QStringLiteral("#FFFFFF"), printList, [this, printList] {
            Common* common = Common::Instance();
            if (isMultipleKind(m_plateData.plateType)) {
                bool chosen = false;
                if (common->getDefultPlateType() == QLatin1String("General") && elementsFitDefaultPlate(printList)) {
                    m_curPlateData = common->getDefaultPlateData();
                    chosen = true;
                }
                const QList<STRUCT_BASE_PLATE_DATA> plates = common->getBasePlateData();
                // Without a fitting default, the first plate in list order that holds the elements
                // wins; none, card and multiple kinds are passed over. If no plate fits,
                // m_curPlateData stays as it was.
                for (int i = 0; !chosen && i < plates.size(); ++i) {
                    const STRUCT_BASE_PLATE_DATA& plate = plates.at(i);
                    if (isNoneKind(plate.plateType) || isCardKind(plate.plateType)
                        || isMultipleKind(plate.plateType))
                        continue;
                    const QRectF& b = plate.marginRect1;
                    const QRectF& c = plate.marginRect2;
                    // Position and size of both margin rectangles are taken off each side. A plate
                    // 30 wide with b at x 1 and width 2, and c at x 0 and width 1, leaves 30 - 4 =
                    // 26 cm, times k in mat units.
                    const QRectF area(0, 0, plate.plateWidth * k - (c.x() + c.width() + b.x() + b.width()) * k,
                                      plate.plateHeight * k - (c.y() + c.height() + b.y() + b.height()) * k);
                    if (elementsFitRect(printList, area)) {
                        m_curPlateData = plate;
                        chosen = true;
                    }
                }
            } else {
                m_curPlateData = m_plateData;
            }
            m_plateRect = getPlateWorkRect(m_curPlateData);
            qCDebug(lcMake) << "Print-then-cut elements:" << plateLog(m_curPlateData);
        });
    }

    if (!toolList.isEmpty()) {
        addGroup(QString(), QStringLiteral("#CCCCCC"), toolList, [this, toolList] {
            // The label is written through the current index, so this callback must run while
            // m_groupBuildIndex still points at its own group.
            chooseGroupPlate(toolList, m_groupBuilds[m_groupBuildIndex].label);
            qCDebug(lcMake) << "Embossing elements:" << plateLog(m_curPlateData);
        });
    }

    if (!cutList.isEmpty()) {
        // The list keeps the colours in the order they first appear, which the map alone would
        // lose by sorting its keys. Fills #FF0000, #00FF00, #FF0000 give a red group of two, then
        // a green group of one.
        QStringList colours;
        QMap<QString, QList<STRUCT_ELEMENT_DATA> > byColour;
        for (const STRUCT_ELEMENT_DATA& element : cutList) {
            const QString colour = fillColourOf(element);
            if (!byColour.contains(colour))
                colours.append(colour);
            byColour[colour].append(element);
        }
        for (const QString& colour : qAsConst(colours)) {
            const QList<STRUCT_ELEMENT_DATA> group = byColour.value(colour);
            if (group.isEmpty())
                continue;
            addGroup(QString(), colour, group, [this, group] {
                chooseGroupPlate(group, m_groupBuilds[m_groupBuildIndex].label);
                qCDebug(lcMake) << "Wavy-cut elements:" << plateLog(m_curPlateData);
            });
        }
    }
}

void MakePageWindow::runBuildStep(int generation)
{
    if (generation != m_layoutGeneration)
        return;
    if (m_groupBuildIndex < m_groupBuilds.size()) {
        // The index moves on only when the step reports the group finished; otherwise the next
        // turn continues with the same group.
        if (buildMaterSetsStep(m_buildCardNumber, m_groupBuilds[m_groupBuildIndex], kBuildStepElements))
            ++m_groupBuildIndex;
        QTimer::singleShot(kBuildStepMs, this, [this, generation] { runBuildStep(generation); });
        return;
    }
    // then the cards are laid out once more, one a turn
    const int refreshed = m_groupBuildIndex - m_groupBuilds.size();
    if (refreshed < m_materSetMap.size()) {
        // placed as their elements came: their pictures are drawn anew
        refreshBuiltCard(m_materSetMap.keys().at(refreshed), false);
        ++m_groupBuildIndex;
        QTimer::singleShot(kBuildStepMs, this, [this, generation] { runBuildStep(generation); });
        return;
    }
    m_bBuilding = false;
    m_bApplying = false;
    showBuiltCards();
    emit sig_hideLoading();
}

void MakePageWindow::refreshBuiltCard(int key, bool place)
{
    MaterSetWidget* card = m_materSetMap.value(key);
    if (!card)
        return;
    // The first card also goes on the canvas, and its plate replaces the one left in
    // m_curPlateData by the last group built.
    if (key == 1) {
        m_curPlateData = card->getPlateData();
        showCardOnCanvas(card, card->getElementDatas(), false, false);
    }
    card->refresh(place);
}

void MakePageWindow::showBuiltCards()
{
    // The build is over: clearing the queue also releases the element lists held by the groups and
    // their callbacks.
    m_groupBuilds.clear();
    const int cardNumber = m_buildCardNumber;

    m_hideElementList.clear();
    for (MaterSetWidget* card : qAsConst(m_materSetMap)) {
        if (!card)
            continue;
        const QMap<int, ELEMENT_INFO> cardElements = card->getElementDatas();
        // Each element is a copy, so the plate, paper and label filled in below do not change what
        // the card holds.
        for (ELEMENT_INFO element : cardElements) {
            if (!element.isPrimary)
                continue;
            element.plateSize = card->getPlateSize();
            element.paperData = card->getPaperData();
            element.plateData = card->getPlateData();
            element.label = card->getPlateLabel();
            m_hideElementList.append(element);
        }
    }

    rebuildPlateStrip();
    m_pPlateStripFrame->adjustSize();
    if (m_pHideElementFrame) {
        m_pHideElementFrame->clearList();
        m_pHideElementFrame->hide();
        m_pHiddenPb->hide();
    }
    m_pMaterScrollArea->verticalScrollBar()->setValue(0);
    // The text and the "scale" property state the same zoom and have to be set together.
    m_pScalePb->setText(QStringLiteral("100%"));
    m_pScalePb->setProperty("scale", 100);
    m_pZoomInPb->setEnabled(true);
    m_pZoomOutPb->setEnabled(true);
    m_matCount = cardNumber;
    m_pMatCountLabel->setText(QString::number(m_matCount));
}
