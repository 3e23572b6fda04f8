#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// The common fields of both kinds.
struct ToolValues
{
    int id = 0;
    QString knifeCode;
    QString knifeName;
    int defaultCutPressure = 0;
    int minCutPressure = 0;
    int maxCutPressure = 0;
    int cutPressureOffset = 0;
    int defaultSpeed = 0;
    int minSpeed = 0;
    int maxSpeed = 0;
    int speedOffset = 0;
    int toolRadius = 0;
};

// The parameter set of one tool a machine carries (a pen or a blade): its
// identity, pressure and speed defaults with their ranges, the user's
// offsets and, for blades, passes and corner compensations. Offsets are kept
// so that default + offset stays inside the tool's range.
class ToolConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString toolType READ toolType CONSTANT)
    Q_PROPERTY(QString id READ idText CONSTANT)
    Q_PROPERTY(int defaultCutPressure READ defaultCutPressure CONSTANT)
    Q_PROPERTY(int minCutPressure READ minCutPressure CONSTANT)
    Q_PROPERTY(int maxCutPressure READ maxCutPressure CONSTANT)
    Q_PROPERTY(int cutPressureOffset READ cutPressureOffset WRITE setCutPressureOffset NOTIFY cutPressureOffsetChanged)
    Q_PROPERTY(int defaultSpeed READ defaultSpeed CONSTANT)
    Q_PROPERTY(int minSpeed READ minSpeed CONSTANT)
    Q_PROPERTY(int maxSpeed READ maxSpeed CONSTANT)
    Q_PROPERTY(int speedOffset READ speedOffset WRITE setSpeedOffset NOTIFY speedOffsetChanged)
    Q_PROPERTY(QString knifeCode READ knifeCode CONSTANT)
    Q_PROPERTY(QString knifeName READ knifeName CONSTANT)
    Q_PROPERTY(int toolRadius READ toolRadius CONSTANT)
public:
    explicit ToolConfig(QObject* parent = nullptr) : QObject(parent) {}

    virtual ToolConfig* clone(QObject* parent) const = 0;
    QString knifeCode() const { return m_v.knifeCode; }
    QString knifeName() const { return m_v.knifeName; }
    virtual QString toolType() const = 0;
    int defaultCutPressure() const { return m_v.defaultCutPressure; }
    int minCutPressure() const { return m_v.minCutPressure; }
    int maxCutPressure() const { return m_v.maxCutPressure; }
    int cutPressureOffset() const { return m_v.cutPressureOffset; }
    int defaultSpeed() const { return m_v.defaultSpeed; }
    void setCutPressureOffset(int offset);
    void setSpeedOffset(int offset);
    int minSpeed() const { return m_v.minSpeed; }
    int maxSpeed() const { return m_v.maxSpeed; }
    int speedOffset() const { return m_v.speedOffset; }
    int toolRadius() const { return m_v.toolRadius; }
    int id() const { return m_v.id; }
    virtual QJsonObject toJson() const = 0;

    QString idText() const { return QString::number(id()); }

    // The offset nearest to offset that keeps default + offset in [min, max];
    // 0 when the range is empty.
    static int boundedOffset(int value, int min, int max, int offset);

signals:
    void cutPressureOffsetChanged();
    void speedOffsetChanged();

protected:
    ToolValues m_v;
};


// A pen: always named "cut_pen" with the code "Pen".
class BrushConfig : public ToolConfig
{
    Q_OBJECT
public:
    explicit BrushConfig(QObject* parent = nullptr) : ToolConfig(parent) {}

    static BrushConfig* fromJson(const QJsonObject& json, QObject* parent);

    ToolConfig* clone(QObject* parent) const override;
    QString toolType() const override { return QStringLiteral("brush"); }
    QJsonObject toJson() const override;

};

// A blade (cutting, foil, embossing and texture tools).
class KnifeConfig : public ToolConfig
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(int materialId READ materialId CONSTANT)
    Q_PROPERTY(int defaultCutTimes READ defaultCutTimes WRITE setDefaultCutTimes NOTIFY defaultCutTimesChanged)
    Q_PROPERTY(double closureCompensation READ closureCompensation CONSTANT)
    Q_PROPERTY(double shapeAngleCompensation READ shapeAngleCompensation CONSTANT)
public:
    // The pass counts the pass selector offers.
    static constexpr int kMinCutTimes = 1;
    static constexpr int kMaxCutTimes = 9;

    explicit KnifeConfig(QObject* parent = nullptr) : ToolConfig(parent) {}

    static KnifeConfig* fromJson(const QJsonObject& json, QObject* parent);

    ToolConfig* clone(QObject* parent) const override;
    QString toolType() const override { return QStringLiteral("knife"); }
    QJsonObject toJson() const override;

    int materialId() const { return m_materialId; }
    int defaultCutTimes() const { return m_defaultCutTimes; }
    void setDefaultCutTimes(int times);
    double closureCompensation() const { return m_closureCompensation; }
    double shapeAngleCompensation() const { return m_shapeAngleCompensation; }

signals:
    void defaultCutTimesChanged();

private:
    int m_materialId = 0;
    int m_defaultCutTimes = 1;
    double m_closureCompensation = 0.0;
    double m_shapeAngleCompensation = 0.0;
};

Q_DECLARE_METATYPE(QList<ToolConfig*>)
