#pragma once

#include <QMap>
#include <QString>
#include <atomic>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>

// A record's attributes by name. A record made for every element of a big
// design may be given its source in place of the map: the map is made from
// it when first read, once for the record and all its copies. Reading from
// several threads at once is as safe as reading a QMap.
class CRecordAttributes
{
public:
    using Map = QMap<QString, QString>;
    using const_iterator = Map::const_iterator;

    // What a map is made from later. Make runs at most once, on whichever
    // thread reads the map first; Dropped lets go of what Make read.
    // Held by a count of its own (the records of a big design hold one
    // each, so no separate control block) and deleted with the last record.
    class Source
    {
    public:
        virtual ~Source() = default;

    protected:
        virtual Map Make() const = 0;
        virtual void Dropped() {}
        // One value, before the map is made: Found (in value) or Absent as
        // the map would tell, Unknown when only the map can tell.
        enum class Lookup { Unknown, Found, Absent };
        virtual Lookup Find(const QString& key, QString& value) const
        {
            (void)key;
            (void)value;
            return Lookup::Unknown;
        }
        // Whether the map will hold any key, as Find answers.
        virtual Lookup FindAny() const { return Lookup::Unknown; }

    private:
        friend class CRecordAttributes;
        std::atomic<unsigned> m_refs{0};
        std::once_flag m_made;
        // Held while the made map is taken and the source dropped, and
        // while a value is found without the map.
        mutable std::mutex m_lock;
        std::atomic<bool> m_ready{false};
        // Values found without the map; a record read for many is given it.
        unsigned m_finds = 0;
        Map m_map;
    };

    CRecordAttributes() = default;
    CRecordAttributes(const Map& map) : m_map(map) {}
    CRecordAttributes(Map&& map) : m_map(std::move(map)) {}
    CRecordAttributes(std::initializer_list<std::pair<QString, QString>> items) : m_map(items) {}
    CRecordAttributes(const CRecordAttributes& other) noexcept : m_later(other.m_later), m_map(other.m_map)
    {
        Retain(m_later);
    }
    CRecordAttributes(CRecordAttributes&& other) noexcept
        : m_later(std::exchange(other.m_later, nullptr)), m_map(std::move(other.m_map))
    {
    }
    CRecordAttributes& operator=(const CRecordAttributes& other) noexcept
    {
        Retain(other.m_later);
        Release(std::exchange(m_later, other.m_later));
        m_map = other.m_map;
        return *this;
    }
    CRecordAttributes& operator=(CRecordAttributes&& other) noexcept
    {
        if (this != &other) {
            Release(std::exchange(m_later, std::exchange(other.m_later, nullptr)));
            m_map = std::move(other.m_map);
        }
        return *this;
    }
    ~CRecordAttributes() { Release(m_later); }
    static CRecordAttributes Later(std::unique_ptr<Source> source)
    {
        CRecordAttributes attributes;
        attributes.m_later = source.release();
        Retain(attributes.m_later);
        return attributes;
    }

    const Map& map() const
    {
        if (!m_later)
            return m_map;
        Source& source = *m_later;
        std::call_once(source.m_made, [&source] {
            Map made = source.Make();
            const std::lock_guard<std::mutex> hold(source.m_lock);
            source.m_map = std::move(made);
            source.Dropped();
            source.m_ready.store(true, std::memory_order_release);
        });
        return source.m_map;
    }
    operator const Map&() const { return map(); }

    // A record read for a value or two (a layer row its name) does not make
    // the map.
    QString value(const QString& key, const QString& fallback = QString()) const
    {
        QString found;
        switch (findWithoutMap(&key, &found)) {
        case Source::Lookup::Found:
            return found;
        case Source::Lookup::Absent:
            return fallback;
        case Source::Lookup::Unknown:
            break;
        }
        return map().value(key, fallback);
    }
    bool contains(const QString& key) const
    {
        QString found;
        const Source::Lookup lookup = findWithoutMap(&key, &found);
        return lookup == Source::Lookup::Unknown ? map().contains(key) : lookup == Source::Lookup::Found;
    }
    int size() const { return map().size(); }
    int count() const { return map().size(); }
    int count(const QString& key) const { return map().count(key); }
    bool isEmpty() const
    {
        const Source::Lookup lookup = findWithoutMap(nullptr, nullptr);
        return lookup == Source::Lookup::Unknown ? map().isEmpty() : lookup == Source::Lookup::Absent;
    }
    bool empty() const { return isEmpty(); }
    QList<QString> keys() const { return map().keys(); }
    const_iterator begin() const { return map().begin(); }
    const_iterator end() const { return map().end(); }
    const_iterator cbegin() const { return map().cbegin(); }
    const_iterator cend() const { return map().cend(); }
    const_iterator constBegin() const { return map().constBegin(); }
    const_iterator constEnd() const { return map().constEnd(); }
    const_iterator find(const QString& key) const { return map().find(key); }
    const_iterator constFind(const QString& key) const { return map().constFind(key); }

    // Writes go to a map of this record's own, made first when it has none.
    Map::iterator insert(const QString& key, const QString& value) { return edit().insert(key, value); }
    int remove(const QString& key) { return edit().remove(key); }
    QString& operator[](const QString& key) { return edit()[key]; }
    void clear()
    {
        Release(std::exchange(m_later, nullptr));
        m_map.clear();
    }

    friend bool operator==(const CRecordAttributes& a, const CRecordAttributes& b)
    {
        return (a.m_later && a.m_later == b.m_later) || a.map() == b.map();
    }
    friend bool operator!=(const CRecordAttributes& a, const CRecordAttributes& b) { return !(a == b); }
    friend bool operator==(const CRecordAttributes& a, const Map& b) { return a.map() == b; }
    friend bool operator!=(const CRecordAttributes& a, const Map& b) { return a.map() != b; }
    friend bool operator==(const Map& a, const CRecordAttributes& b) { return a == b.map(); }
    friend bool operator!=(const Map& a, const CRecordAttributes& b) { return a != b.map(); }

private:
    // The key's value into value, or whether there is any key (no key).
    Source::Lookup findWithoutMap(const QString* key, QString* value) const
    {
        if (!m_later || m_later->m_ready.load(std::memory_order_acquire))
            return Source::Lookup::Unknown;
        const std::lock_guard<std::mutex> hold(m_later->m_lock);
        if (m_later->m_ready.load(std::memory_order_relaxed) || ++m_later->m_finds > kFindsBeforeMap)
            return Source::Lookup::Unknown;
        return key ? m_later->Find(*key, *value) : m_later->FindAny();
    }
    Map& edit()
    {
        if (m_later) {
            m_map = map();
            Release(std::exchange(m_later, nullptr));
        }
        return m_map;
    }
    static void Retain(Source* source)
    {
        if (source)
            source->m_refs.fetch_add(1, std::memory_order_relaxed);
    }
    static void Release(Source* source)
    {
        if (source && source->m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete source;
    }

    static constexpr unsigned kFindsBeforeMap = 24;
    Source* m_later = nullptr;   // null once the map is this record's own
    Map m_map;
};
