#pragma once

#include "frameworkdata.h"
#include "kldevicedata.h"
#include "logcategories.h"
#include <QByteArray>
#include <QColor>
#include <QDebug>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

// The process-wide state the framework keeps: application mode, guide and run
// flags, the current machine and its family, mats and papers, pens, foils and
// SVG fonts, the length unit, plus a few display helpers. All state sits behind
// one lock, so every member may be called from any thread; getters return copies.
class Common : public QObject
{
    Q_OBJECT
public:
    // The single object; the first call creates it (on the GUI thread's side
    // whichever thread calls), later calls return it and ignore parent.
    static Common* Instance(QObject* parent = nullptr);
    ~Common() override;

    // Application mode: 0 design-and-cut editor, 1 label editor.
    void setAppMode(int mode);
    int getAppMode() const;

    // Model code (typeName) of the machine used last, kept across runs in the
    // platform settings file; empty when none was stored.
    void deseralizeRecentUsedMachine(QString& modelCode) const;
    void seralizeRecentUsedMachine(const QString& modelCode);

    // The label editor's recent colours, one text kept in the same settings
    // file; an empty text when none was stored or the stored one is longer
    // than kMaxColorHistoryChars.
    void deseralizeRecentUsedColorHistory(QString& text) const;
    void seralizeRecentUsedColorHistory(const QString& text);
    static constexpr int kMaxColorHistoryChars = 256 * 1024;

    // Beginner guide.
    bool getGuideing() const;
    void setGuideing(bool guiding);
    bool getQuitGuide() const;
    void setQuitGuide(bool quit);

    // Make step the main page reported (T6MakeStepType); emits sig_makeStep.
    void setT6MakeStepType(int step);
    int getT6MakeStepType() const;

    // Current special topic, may be empty.
    void setTopic(const QString& topic);
    QString getTopic() const;

    // Path of the SVG file the design was last saved to; empty when none.
    void setCurrentSVGPath(const QString& path);
    QString getCurrentSVGPath() const;

    void setCalibrate(bool calibrate);
    bool getCalibrate() const;

    // Token refresh status: false after the server refused the token, true
    // after a sign-in.
    void setReFreshTokenStatus(bool refreshed);
    bool getReFreshTokenStatus() const;

    // API server bases without a trailing "/" (KLConfigManager hosts "api"
    // and "apiNoSsl"); empty when not configured.
    QString getHost() const;
    QString getHostNoSSL() const;
    // The account service's base (host "account"); empty when not configured.
    QString getMidHost() const;

    // Whether the session is a visitor's (not signed in to an account).
    void setLoginVisitor(bool visitor);
    bool getLoginVisitor() const;
    // A server-named address: a path without host ("/a/b.png") is put on the
    // API server base; a full URL stays as it is.
    QString replaceHost(const QString& url) const;

    // Language type of a catalogue base name ("Plotvane_zh_CN" -> zh, 7); a
    // name without a known code is LANGUAGE_SYSTEM.
    Type_Language getLanguageType(const QString& baseName) const;
    // Server language code of a type ("zh-CN", "de-DE", ...); English for the
    // system language and any other value.
    QString getLanguageStr(Type_Language type) const;

    // Language code of help-centre links: the interface language's table code
    // ("zh", "en", ...), see KLLanguageManager::languageName.
    QString getHelpLang() const;
    // Language code of the QML pages' text tables (the same table codes).
    QString getLanguage() const;

    // Current machine. Setting it emits sig_machineChange when the model code
    // changes; a connected machine brings the built-in general mat while no
    // mat list was given.
    Kalvo::KL_DEVICE_DATA getCurrentDevice() const;
    void setCurrentDeviceData(const Kalvo::KL_DEVICE_DATA& device);

    // Family of the current machine: "T6", "T7", "T8", or "" when its series
    // (or model code) is not in the family table. At most one test is true.
    QString currentMachineType() const;
    bool currentMachineIsT6() const;
    bool currentMachineIsT7() const;
    bool currentMachineIsT8() const;
    bool isCommonMachine() const;

    // Secret table of protected cut packets (a non-empty text under each key
    // 0..15), shared with the machine; kept in the key settings.
    QMap<int, QString> getSecrets() const;
    // The text as protected packets in sending order: 200-byte pieces of its
    // Latin-1 bytes, each a packet of buildProtectedPacket. Empty text, no packets.
    QList<QByteArray> getPltData(const QString& tag, const QString& text) const;
    // One protected cut packet: tag, selector s (u32 LE, 0..15), four random
    // bytes, CRC-32 over tag|selector|random|derived key, data length (u32 BE)
    // and the data XOR the derived key, where derived key = secrets[s] XOR the
    // random bytes. The key itself is never sent. Only selectors with a
    // non-empty secret are drawn; with none at all the result is empty.
    static QByteArray buildProtectedPacket(const QByteArray& tag, const QByteArray& data,
                                           const QMap<int, QString>& secrets);
    static QList<QByteArray> splitProtectedPackets(const QByteArray& tag, const QByteArray& text,
                                                   const QMap<int, QString>& secrets);
    // Bytes of plotter text per packet.
    static constexpr int kPacketDataSize = 200;
    // Family table, series (or model code) -> "T6"/"T7"/"T8"; kept in the
    // platform settings file so models can be added without a rebuild.
    QString machineFamily(const QString& seriesOrModel) const;
    void setMachineFamily(const QString& seriesOrModel, const QString& family);
    // The family of a machine record: of its series, else of its model code.
    QString familyOfDevice(const Kalvo::KL_DEVICE_DATA& device) const;

    // Mats of the current machine; index 0 is the "None" mat, the "Multiple" mat last.
    QList<STRUCT_BASE_PLATE_DATA> getBasePlateData() const;
    // The mats a family cuts on when no list of mats was given.
    static QList<STRUCT_BASE_PLATE_DATA> builtInBasePlates(const QString& family);
    // The mats the calibration reads (the same list).
    QList<STRUCT_BASE_PLATE_DATA> getSBasePlateData() const;
    // Replaces the mats; the first one flagged default becomes the default mat.
    void setBasePlateData(const QList<STRUCT_BASE_PLATE_DATA>& plates);
    // Until a list is given (or when the given one is empty): the built-in
    // mats of `family` ("" for the one mat every family cuts on); they give
    // way when a machine of another family comes.
    void useBuiltInBasePlates(const QString& family);
    // The default mat, or the "None" mat when none is chosen.
    STRUCT_BASE_PLATE_DATA getDefaultPlateData() const;
    // Index into getBasePlateData(); -1 = no default mat. Emits
    // sig_subplateCode with the new mat's code.
    void setDefaultPlateData(int index);
    // Kind of the default mat, "none" when there is none.
    QString getDefultPlateType() const;
    // "None" 0, "General" 1, "Multiple" 2, "Card" 3; -1 for other kinds.
    int StringToPlateStyle(const QString& kind) const;
    // The mat of a plate style (the default mat when it has that style).
    STRUCT_BASE_PLATE_DATA getPalteData(int plateStyle) const;

    // Papers; the default is the one chosen with setCurPaperData, else the one
    // flagged default, else the first.
    STRUCT_PAPER_DATA getDefaultPaperData() const;
    QList<STRUCT_PAPER_DATA> getLocalPaperData() const;
    void setLocalPaperData(const QList<STRUCT_PAPER_DATA>& papers);
    void setCurPaperData(const STRUCT_PAPER_DATA& paper);

    // True when lengths are shown in inches.
    bool getMetric() const;
    void setMetric(bool inch);

    // Main window frame in global coordinates, kept by the main window on
    // every move and resize. Until it is first set, the available area of the
    // primary screen stands in for it.
    void setMainframeRect(const QRect& rect);
    QRect getMainframeRect() const;

    QString formatDouble(double value, int decimals) const;
    // Position in the brightness list (brightest first) of a machine's
    // brightness value; 0 for a value the list lacks.
    static int getLevelFromBrightness(int brightness);
    // The machine's brightness value of a list position; unknown outside the list.
    static MachineLcd getEnumFromIndex(int index);
    // A ruler/grid line colour that stands out on the given mat colour.
    QColor calculateLineColor(const QColor& background) const;
    // Every literal occurrence of from replaced by to; an empty from changes nothing.
    std::wstring StrReplace(const std::wstring& text, const std::wstring& from, const std::wstring& to) const;

    // Pens of the current machine and foils by brush code.
    QList<STRUCT_BRUSH_DATA> getBrushData() const;
    void setBrushData(const QList<STRUCT_BRUSH_DATA>& brushes);
    QHash<QString, STRUCT_BRUSH_DATA> getVAVBrushData() const;
    void setVAVBrushData(const QHash<QString, STRUCT_BRUSH_DATA>& foils);
    // Foil colours by local name, grown in place by the foil-list replies;
    // GUI thread only.
    QHash<QString, QString>& getVAVColorHash();

    // A picture by resource or file path, kept in the pixmap cache; an empty
    // or unreadable path gives a null pixmap. GUI thread only.
    QPixmap get(const QString& path) const;

    // Attribute texts of design elements to the codes of the project node
    // tables: "ctype" ("_ct_jc", ...) to the cut type, "text-anchor"
    // ("start", "middle", "end") to the alignment, "font-style" (a style
    // name, any case) to the style. Unknown or empty texts give 0.
    int cutTypeStrToEnum(const QString& ctype) const;
    int textAlignStrToEnum(const QString& anchor) const;
    int textStyleStrToEnum(const QString& style) const;

    // SVG fonts by font id.
    SVG_FONT_TABLE getSVGFontFamilyData() const;
    // Parses an SVG font document and stores it under fontId, replacing an
    // earlier one; a document that does not parse leaves the table unchanged.
    void loadSVGFontFamily(const QString& fontId, const QByteArray& svgBytes);

    // Fonts registered with the font database, by library font id. Writers
    // that read, change and write back must serialise among themselves.
    QHash<QString, FONT_INFO> getSystemFontData() const;
    void setSystemFontData(const QHash<QString, FONT_INFO>& fonts);
    // Name of the font last chosen for text (the selection's or an SVG font's).
    void setDefaultFont(const QString& name);
    QString getDefaultFont() const;

    // Runs job on the global thread pool and hands its result to done on the
    // thread of context (the GUI thread) through a watcher parented to
    // context; when context goes away first, done is not called. A throwing
    // job is logged and done gets a default-constructed result; an exception
    // while taking the result or in done is logged.
    template<class Job, class Done>
    static void runAsyncWithWatcher(QObject* context, Job job, Done done);

    // Known machines: the series list in the order it was given; while no
    // list (or an empty one) was given, the built-in records of the families
    // the program drives and of the N8 label machine. A given list's model
    // codes are learnt into the family table by their series, so a model
    // code stored with one list still names its family without it.
    QList<Kalvo::KL_DEVICE_DATA> getDevicesData() const;
    void setDevicesData(const QList<Kalvo::KL_DEVICE_DATA>& devices);
    // The known machine a stored model code stands for: the one of that
    // model code, else the first of the family the code names; false (and
    // `device` untouched) when neither is known.
    bool knownDeviceFor(const QString& modelCode, Kalvo::KL_DEVICE_DATA* device) const;
    // A series list was given (the known machines are not the built-in ones).
    bool hasGivenDevicesData() const;
    // The first known machine of the T6 family, or a default record.
    Kalvo::KL_DEVICE_DATA getFirstDeviceT6() const;
    // The known machine of a wired device type: the model code before the "-"
    // of the type's device name ("M712" of "M712-HID"); a default record with
    // that model code when none is known.
    Kalvo::KL_DEVICE_DATA getDeviceFromDeviceType(DEVICETYPE type) const;

signals:
    void sig_makeStep(T6MakeStepType step);
    void sig_machineChange(QString oldModel, QString newModel);
    // The current mat changed: "NoneBasePlate", "CardBasePlate" or "GeneralBasePlate".
    void sig_subplateCode(QString code);

private:
    explicit Common(QObject* parent = nullptr);
    QString familyOf(const Kalvo::KL_DEVICE_DATA& device) const;
    void useBuiltInPlatesLocked(const QString& family, bool overAnEmptyList);
    QList<Kalvo::KL_DEVICE_DATA> knownDevices() const;
    QString settingsPath() const;

    mutable QMutex m_mutex;
    int m_appMode = 0;
    bool m_guiding = false;
    bool m_quitGuide = false;
    int m_makeStep = 0;
    QString m_topic;
    QString m_currentSvgPath;
    bool m_calibrate = false;
    bool m_tokenRefreshed = false;
    bool m_loginVisitor = true;
    Kalvo::KL_DEVICE_DATA m_device;
    QHash<QString, QString> m_families;
    QList<STRUCT_BASE_PLATE_DATA> m_plates;
    bool m_platesGiven = false;   // set by setBasePlateData; until then a connected machine gets built-in mats
    QString m_builtInPlatesFamily;   // whose built-in mats m_plates holds while none were given
    int m_defaultPlate = -1;
    QList<STRUCT_PAPER_DATA> m_papers;
    STRUCT_PAPER_DATA m_curPaper;
    bool m_hasCurPaper = false;
    bool m_inch = false;
    QList<STRUCT_BRUSH_DATA> m_brushes;
    QHash<QString, STRUCT_BRUSH_DATA> m_foils;
    QHash<QString, QString> m_foilColors;
    SVG_FONT_TABLE m_svgFonts;
    QHash<QString, FONT_INFO> m_systemFonts;
    QString m_defaultFont;
    QRect m_mainframeRect;
    bool m_hasMainframeRect = false;
    QList<Kalvo::KL_DEVICE_DATA> m_knownDevices;
};

template<class Job, class Done>
void Common::runAsyncWithWatcher(QObject* context, Job job, Done done)
{
    using Result = std::invoke_result_t<Job>;
    auto guarded = [job = std::move(job)]() mutable -> Result {
        try {
            return job();
        } catch (const std::exception& e) {
            qCWarning(lcFramework).noquote() << "Exception in runFunc:" << e.what();
        } catch (...) {
            qCWarning(lcFramework).noquote() << "Unknown exception in runFunc";
        }
        if constexpr (!std::is_void_v<Result>)
            return Result{};
    };

    auto* watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcher<Result>::finished, watcher,
                     [watcher, done = std::move(done)]() mutable {
                         try {
                             if constexpr (std::is_void_v<Result>) {
                                 watcher->waitForFinished();
                                 done();
                             } else {
                                 Result result = watcher->result();
                                 done(result);
                             }
                         } catch (const std::exception& e) {
                             qCWarning(lcFramework).noquote() << "Exception caught in watcher result:" << e.what();
                         } catch (...) {
                             qCWarning(lcFramework).noquote() << "Unknown exception caught in watcher result";
                         }
                         watcher->deleteLater();
                     });
    watcher->setFuture(QtConcurrent::run(std::move(guarded)));
}
