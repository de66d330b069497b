#include "CommonTools.h"

#include "AppGlobals.h"
#include "GlobalData.h"
#include "Platform/AppPaths.h"
#include "Platform/AppSettings.h"
#include "Platform/PListFormat.h"
#include "Platform/ProcessControl.h"
#include "SimpleCrypt.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtAlgorithms>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const char userLanguageDir[] = "language/main";
const char bundleLanguageDir[] = "../Resources/language/main";
const char historyFileName[] = "clean.ini";
const char timeConfigFileName[] = "CleanSizeConfig.ini";

const quint64 oneGiB = 1073741824ULL;
const quint64 twoGiB = 2147483648ULL;

// The keys of "clean.ini" in the order they are visited, each bound to its field.
struct HistoryKey
{
    const char *name;
    QString DEV_HISTORY_RECORD::*field;
};
const HistoryKey historyKeys[] = {
    {"WhatsAppSpaceSize", &DEV_HISTORY_RECORD::strWhatsAppSpaceSize},
    {"WeChatSpaceSize", &DEV_HISTORY_RECORD::strWeChatSpaceSize},
    {"SnapchatSpaceSize", &DEV_HISTORY_RECORD::strSnapchatSpaceSize},
    {"KikSpaceSize", &DEV_HISTORY_RECORD::strKikSpaceSize},
    {"SpotifySpaceSize", &DEV_HISTORY_RECORD::strSpotifySpaceSize},
    {"InstagramSpaceSize", &DEV_HISTORY_RECORD::strInstagramSpaceSize},
    {"FacebookSpaceSize", &DEV_HISTORY_RECORD::strFacebookSpaceSize},
    {"TwitterSpaceSize", &DEV_HISTORY_RECORD::strTwitterSpaceSize},
    {"YoutubeSpaceSize", &DEV_HISTORY_RECORD::strYoutubeSpaceSize},
    {"TelegramSpaceSize", &DEV_HISTORY_RECORD::strTelegramSpaceSize},
    {"ViberSpaceSize", &DEV_HISTORY_RECORD::strViberSpaceSize},
    {"SkypeSpaceSize", &DEV_HISTORY_RECORD::strSkypeSpaceSize},
    {"ChromeSpaceSize", &DEV_HISTORY_RECORD::strChromeSpaceSize},
    {"LineSpaceSize", &DEV_HISTORY_RECORD::strLineSpaceSize},
    {"FirefoxSpaceSize", &DEV_HISTORY_RECORD::strFirefoxSpaceSize},
    {"TangoSpaceSize", &DEV_HISTORY_RECORD::strTangoSpaceSize},
    {"MessengerSpaceSize", &DEV_HISTORY_RECORD::strMessengerSpaceSize},
    {"LastDevUsedSpaceSize", &DEV_HISTORY_RECORD::strLastDevUsedSpaceSize},
};

struct TimeConfigKey
{
    const char *name;
    QString tagLCInfo::*field;
};
const TimeConfigKey timeConfigKeys[] = {
    {"LastAllCleanDate", &tagLCInfo::strLastAllCleanDate},
    {"AllCleanSize", &tagLCInfo::strAllCleanSize},
    {"LastDevUsedSpaceSize", &tagLCInfo::strLastDevUsedSpaceSize},
};

// The group of a device in the two history files. A settings group cannot hold a "/" (it would
// open a subgroup) nor be empty, and the INI format reads a group named "general" in any letter
// case back as "General", so such an identifier (other than "General" itself) is stored
// percent-encoded behind a prefix; an identifier that itself starts with the prefix is encoded
// too, which keeps the mapping one-to-one. Every other identifier is its own group name, as in the
// files written so far.
const char encodedGroupPrefix[] = "%id:";
const char generalGroup[] = "General";

QString groupOfDeviceKey(const QString &key)
{
    const QLatin1String prefix(encodedGroupPrefix);
    const QLatin1String general(generalGroup);
    const bool readsBackOtherwise = key.compare(general, Qt::CaseInsensitive) == 0 && key != general;
    if (!key.isEmpty() && !key.contains(QLatin1Char('/')) && !key.startsWith(prefix) && !readsBackOtherwise) {
        return key;
    }
    return prefix + QString::fromLatin1(key.toUtf8().toPercentEncoding());
}

QString deviceKeyOfGroup(const QString &group)
{
    const QLatin1String prefix(encodedGroupPrefix);
    if (!group.startsWith(prefix)) {
        return group;
    }
    return QString::fromUtf8(QByteArray::fromPercentEncoding(group.mid(prefix.size()).toUtf8()));
}

template <typename Record, typename Key, size_t KeyCount>
void readGroups(const QString &fileName, QString Record::*groupField, const Key (&keys)[KeyCount],
                std::vector<Record> &records)
{
    QSettings settings(AppPaths::besideExecutable(fileName), QSettings::IniFormat);
    Record working(QStringLiteral("0"));
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        working.*groupField = deviceKeyOfGroup(group);
        settings.beginGroup(group);
        for (const Key &key : keys) {
            working.*(key.field) = settings.value(QLatin1String(key.name), QVariant()).toString();
        }
        settings.endGroup();
        records.push_back(working);
    }
}

template <typename Record, typename Key, size_t KeyCount>
void writeGroup(QSettings &settings, const Record &record, QString Record::*groupField, const Key (&keys)[KeyCount])
{
    settings.beginGroup(groupOfDeviceKey(record.*groupField));
    for (const Key &key : keys) {
        settings.setValue(QLatin1String(key.name), record.*(key.field));
    }
    settings.endGroup();
}

bool finishWriting(QSettings &settings)
{
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qDebug() << "cannot write" << settings.fileName();
        return false;
    }
    return true;
}

QString nodeText(const QDomNode &node)
{
    if (node.isElement()) {
        return node.toElement().text();
    }
    if (node.isText()) {
        return node.nodeValue();
    }
    return {};
}

// The lookup of the link files: for every root child "menu", the first "childMenu" of exactly
// three nodes whose first node's text contains key; a later "menu" overwrites an earlier one.
void lookUpLink(const QString &path, const QString &key, int &enabled, QString &link)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        return;
    }
    QDomDocument doc;
    if (!doc.setContent(&file)) {
        return;
    }
    const QDomElement root = doc.documentElement();
    for (QDomElement menu = root.firstChildElement(QStringLiteral("menu")); !menu.isNull();
         menu = menu.nextSiblingElement(QStringLiteral("menu"))) {
        for (QDomElement entry = menu.firstChildElement(QStringLiteral("childMenu")); !entry.isNull();
             entry = entry.nextSiblingElement(QStringLiteral("childMenu"))) {
            const QDomNodeList parts = entry.childNodes();
            if (parts.count() == 3 && nodeText(parts.at(0)).contains(key)) {
                enabled = nodeText(parts.at(1)).toInt();
                link = nodeText(parts.at(2));
                break;
            }
        }
    }
}

} // namespace

QString PathCombine(const QString &first, const QString &second)
{
    const QChar separator = QDir::separator();
    if (!first.isEmpty() && first.endsWith(separator)) {
        if (second.startsWith(separator)) {
            return first + second.mid(1);
        }
        return first + second;
    }
    if (second.startsWith(separator)) {
        return first + second;
    }
    return first + separator + second;
}

CommonTools *CommonTools::GetInstence()
{
    static CommonTools instance;
    return &instance;
}

void CommonTools::MakeFile(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::Append | QIODevice::Text)) {
        file.close();
    }
}

void CommonTools::KillProcess(const QString &name)
{
    if (name.isEmpty()) {
        return;
    }
    ProcessControl::stopByName(name);
}

int CommonTools::GetDoubleMultiple(const double &value, const double &base, double &reduced)
{
    double current = value;
    int steps = 0;
    while (current > 1024.0 && base > 1.0 && std::isfinite(current)) {
        current /= base;
        ++steps;
    }
    reduced = current;
    return steps;
}

QString CommonTools::GetTextPostfix(const int &steps)
{
    switch (steps) {
    case 0:
        return QObject::tr("Byte");
    case 1:
        return QObject::tr("KB");
    case 2:
        return QObject::tr("MB");
    default:
        return QObject::tr("GB");
    }
}

QString CommonTools::GetSizeText(quint64 bytes, int precision)
{
    const int gigabyteSteps = 3;
    double reduced = 0;
    int steps = GetDoubleMultiple(double(bytes), 1024.0, reduced);
    if (steps > gigabyteSteps) {
        // The unit table ends at GB: larger sizes are shown as that many GB.
        reduced = double(bytes) / (1024.0 * 1024.0 * 1024.0);
        steps = gigabyteSteps;
    }
    return QString::number(reduced, 'f', precision) + GetTextPostfix(steps);
}

quint64 CommonTools::getTotalSize(const QList<ScanResultInfo> &list)
{
    quint64 total = 0;
    for (const ScanResultInfo &item : list) {
        total += quint64(item.llSize);
    }
    return total;
}

quint64 CommonTools::getTotalSize(const QList<PHOTO_INFO> &list)
{
    quint64 total = 0;
    for (const PHOTO_INFO &item : list) {
        total += quint64(item.llSize);
    }
    return total;
}

quint64 CommonTools::getTotalSize(const QList<AppResultInfo> &list)
{
    quint64 total = 0;
    for (const AppResultInfo &item : list) {
        total += quint64(item.llTotalSize);
    }
    return total;
}

QString CommonTools::fromStdTString(const std::string &text)
{
    return QString::fromStdString(text);
}

void CommonTools::ReadDevHistoryRecord(std::vector<DEV_HISTORY_RECORD> &records)
{
    readGroups(QLatin1String(historyFileName), &DEV_HISTORY_RECORD::strGroupName, historyKeys, records);
}

bool CommonTools::WriteDevHistoryRecord(const std::vector<DEV_HISTORY_RECORD> &records)
{
    QSettings settings(AppPaths::besideExecutable(QLatin1String(historyFileName)), QSettings::IniFormat);
    for (auto it = records.crbegin(); it != records.crend(); ++it) {
        writeGroup(settings, *it, &DEV_HISTORY_RECORD::strGroupName, historyKeys);
    }
    return finishWriting(settings);
}

QString *CommonTools::DevHistoryValue(DEV_HISTORY_RECORD &record, const QString &key)
{
    for (const HistoryKey &entry : historyKeys) {
        if (key == QLatin1String(entry.name)) {
            return &(record.*entry.field);
        }
    }
    return nullptr;
}

void CommonTools::ReadTimeConfig(std::vector<tagLCInfo> &records)
{
    readGroups(QLatin1String(timeConfigFileName), &tagLCInfo::strDeviceKey, timeConfigKeys, records);
}

bool CommonTools::WriteTimeConfig(const std::vector<tagLCInfo> &records)
{
    QSettings settings(AppPaths::besideExecutable(QLatin1String(timeConfigFileName)), QSettings::IniFormat);
    for (const tagLCInfo &record : records) {
        writeGroup(settings, record, &tagLCInfo::strDeviceKey, timeConfigKeys);
    }
    return finishWriting(settings);
}

quint64 CommonTools::getCacheSize()
{
    std::vector<tagLCInfo> records;
    ReadTimeConfig(records);
    const DeviceDetailInfo device = CGlobalData::GetInstance()->DeviceDetail();

    // Without a device (free space -1) or capacity nothing can be estimated; more free space than
    // capacity counts as nothing in use instead of wrapping around.
    if (device.nFreeSize < 0 || device.nTotalSize <= 0) {
        return 0;
    }
    const quint64 used = device.nFreeSize <= device.nTotalSize ? quint64(device.nTotalSize - device.nFreeSize) : 0;

    auto found = std::find_if(records.cbegin(), records.cend(), [&device](const tagLCInfo &record) {
        return record.strDeviceKey.compare(device.strDeviceID, Qt::CaseInsensitive) == 0;
    });
    if (found != records.cend() && found->strLastDevUsedSpaceSize != QLatin1String("0")) {
        bool ok = false;
        quint64 stored = found->strLastDevUsedSpaceSize.toULongLong(&ok);
        if (!ok) {
            stored = 0;
        }
        const quint64 difference = stored > used ? stored - used : used - stored;
        return difference < oneGiB ? 0 : difference / 40;
    }

    const double share = double(used) * 100.0 / double(device.nTotalSize);
    if (share >= 20.0 && used > twoGiB) {
        return (used - twoGiB) / 40;
    }
    return 0;
}

void CommonTools::ReadXMLGetUrl(const QString &key, int &enabled, QString &link)
{
    lookUpLink(GetLanguageDefaultURL() + QLatin1Char('/') + g_sAppLanguage + QStringLiteral("_URL.xml"), key, enabled,
               link);
}

void CommonTools::CustomLink(const QString &key, int &enabled, QString &link)
{
    lookUpLink(AppPaths::besideExecutable(QStringLiteral("url.xml")), key, enabled, link);
}

QString CommonTools::GetLanguageDefaultURL()
{
    const QString userCopy = GetLanguageAppDataDir();
    if (QFileInfo(userCopy).isDir()) {
        return userCopy;
    }
    return GetLanguageDir();
}

QString CommonTools::GetLanguageAppDataDir()
{
    return AppPaths::appDataDir() + QDir::separator() + QLatin1String(userLanguageDir);
}

QString CommonTools::GetLanguageDir()
{
    return AppPaths::besideExecutable(QLatin1String(bundleLanguageDir));
}

void CommonTools::CopyLangXml(const QString &from, const QString &to)
{
    const QDir source(from);
    if (!source.exists()) {
        return;
    }
    QDir().mkpath(to);
    const QStringList files = source.entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::NoSymLinks);
    for (const QString &name : files) {
        QFile::copy(source.filePath(name), to + QDir::separator() + name);
    }
}

void CommonTools::CheckPackageType()
{
    if (QFileInfo(GetLanguageAppDataDir()).isDir()) {
        return;
    }
    const QSettings infoPList(AppPaths::besideExecutable(QStringLiteral("../Info.plist")), PListFormat::format());
    const QString packageType = infoPList.value(QStringLiteral("ProductCustomType")).toString();
    if (packageType.isEmpty()) {
        return;
    }
    if (packageType.compare(QLatin1String("AdvertisingPackage"), Qt::CaseInsensitive) == 0
        || packageType.compare(QLatin1String("AgentPackage"), Qt::CaseInsensitive) == 0) {
        CopyLangXml(GetLanguageDir(), GetLanguageAppDataDir());
    }
}

QString CommonTools::decryptURL(const QString &link)
{
    bool haveKey = false;
    const quint64 key = AppSettings::unsignedValue(AppSettings::LinkKey, &haveKey);
    CSimpleCrypt crypt;
    if (haveKey) {
        crypt.setKey(key);
    }
    return crypt.decryptToString(link);
}

std::vector<int> CommonTools::NewestFirstOrder(const std::vector<quint32> &sortKeys)
{
    const int count = static_cast<int>(sortKeys.size());
    const auto at = [](auto &vector, int index) -> auto &
    {
        return vector[static_cast<size_t>(index)];
    };
    // Marks on positions 0..size-1 (a Fenwick tree): where the n-th one is.
    struct Marks
    {
        explicit Marks(int size)
            : tree(static_cast<size_t>(size) + 1, 0)
        {
        }
        void Add(int position, int amount)
        {
            for (size_t i = static_cast<size_t>(position) + 1; i < tree.size(); i += i & (~i + 1)) {
                tree[i] += amount;
            }
        }
        int Nth(int n) const // counted from 1
        {
            size_t position = 0;
            size_t step = 1;
            while (step * 2 < tree.size()) {
                step *= 2;
            }
            for (; step > 0; step /= 2) {
                if (position + step < tree.size() && tree[position + step] < n) {
                    position += step;
                    n -= tree[position];
                }
            }
            return static_cast<int>(position);
        }
        std::vector<int> tree;
    };
    // Marks on positions 0..size-1, counted: how many lie before a position. Bits, with the marks of
    // each block of 512 positions and of each run of 64 blocks counted: marking touches three places
    // and counting reads a few dozen. Every record before the last equal keys gets marked, and in a
    // long list the dozen and more places a Fenwick tree changes per mark cost most of the sort.
    struct CountedMarks
    {
        explicit CountedMarks(int size)
            : bits(static_cast<size_t>(size) / 64 + 1, 0)
            , blocks(static_cast<size_t>(size) / 512 + 1, 0)
            , runs(static_cast<size_t>(size) / 32768 + 1, 0)
        {
        }
        void Add(int position)
        {
            const size_t at = static_cast<size_t>(position);
            bits[at / 64] |= quint64(1) << (at % 64);
            ++blocks[at / 512];
            ++runs[at / 32768];
        }
        int Before(int position) const
        {
            const size_t at = static_cast<size_t>(position);
            int sum = 0;
            for (size_t run = 0; run < at / 32768; ++run) {
                sum += runs[run];
            }
            for (size_t block = at / 32768 * 64; block < at / 512; ++block) {
                sum += blocks[block];
            }
            for (size_t word = at / 512 * 8; word < at / 64; ++word) {
                sum += qPopulationCount(bits[word]);
            }
            return sum + qPopulationCount(bits[at / 64] & ((quint64(1) << (at % 64)) - 1));
        }
        std::vector<quint64> bits;
        std::vector<int> blocks;
        std::vector<int> runs;
    };

    // The read positions by key, largest first, equal keys in read order: a radix sort of the
    // inverted keys, each packed with its read position, eight bits of the key at a time, each pass
    // stable. Packed, a pass reads its array in order instead of looking up each position's key.
    std::vector<quint64> packed(static_cast<size_t>(count));
    std::vector<quint64> spare(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        at(packed, i) = quint64(~at(sortKeys, i)) << 32 | quint32(i);
    }
    for (int shift = 32; shift < 64; shift += 8) {
        std::array<size_t, 257> starts{};
        for (const quint64 value : packed) {
            ++starts[((value >> shift) & 255u) + 1];
        }
        for (size_t digit = 1; digit < starts.size(); ++digit) {
            starts[digit] += starts[digit - 1];
        }
        for (const quint64 value : packed) {
            spare[starts[(value >> shift) & 255u]++] = value;
        }
        packed.swap(spare);
    }
    std::vector<quint32> keys(static_cast<size_t>(count)); // the inverted keys, in sorted order
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        at(keys, i) = static_cast<quint32>(at(packed, i) >> 32);
        at(order, i) = static_cast<int>(at(packed, i) & 0xFFFFFFFFu);
    }

    // Records with equal keys take the order of the inserts. When a record is inserted, the list
    // holds the records read before it: those with larger keys at [0, larger), those with its key
    // at [larger, larger + equal). The halving search only asks which of these parts a position
    // lies in, so larger and equal give the record's place among the equal ones.
    CountedMarks largerRead(count); // the read positions of the records with larger keys
    int lastTie = -1;
    for (int i = 1; i < count; ++i) {
        if (at(keys, i) == at(keys, i - 1)) {
            lastTie = i;
        }
    }
    std::vector<int> places;
    for (int first = 0; first <= lastTie;) {
        int end = first + 1;
        while (end < count && at(keys, end) == at(keys, first)) {
            ++end;
        }
        const int equalCount = end - first;
        if (equalCount > 1) {
            // places[k]: where the k-th record read with this key went among those read before it.
            places.assign(static_cast<size_t>(equalCount), 0);
            for (int k = 0; k < equalCount; ++k) {
                const int read = at(order, first + k);
                const int larger = largerRead.Before(read);
                int lo = 0;
                int hi = read;
                int mid = (lo + hi) / 2;
                while (lo != hi) {
                    if (mid < larger) {
                        lo = mid + 1;
                    } else if (mid < larger + k) {
                        break;
                    } else {
                        hi = mid;
                    }
                    mid = (lo + hi) / 2;
                }
                at(places, k) = mid - larger;
            }
            // From the last insert back, a record's place is its place among the positions of the
            // block that no later record took.
            Marks untaken(equalCount);
            for (int position = 0; position < equalCount; ++position) {
                untaken.Add(position, 1);
            }
            std::vector<int> reordered(static_cast<size_t>(equalCount));
            for (int k = equalCount - 1; k >= 0; --k) {
                const int position = untaken.Nth(at(places, k) + 1);
                untaken.Add(position, -1);
                at(reordered, position) = at(order, first + k);
            }
            std::copy(reordered.begin(), reordered.end(), order.begin() + first);
        }
        for (int k = first; k < end; ++k) {
            largerRead.Add(at(order, k));
        }
        first = end;
    }
    return order;
}
