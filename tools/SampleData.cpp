#include "SampleData.h"

#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

#include "SampleSchema.h"
#include "SampleSql.h"
#include "SysUtils.h"

namespace sample {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Literals of generated values.
std::string Text(const std::string& s) { return Quoted(s); }
std::string Int(int64_t n) { return std::to_string(n); }
std::string Bit(bool b) { return b ? "1" : "0"; }
std::string Money(double amount)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", amount);
    return buffer;
}
// The suite's date columns of 8 characters hold yyyymmdd.
std::string Ymd(sys_days day)
{
    const year_month_day d{day};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02u%02u", int(d.year()), unsigned(d.month()), unsigned(d.day()));
    return Quoted(buffer);
}
std::string DateTime(sys_days day, int hour = 12)
{
    const year_month_day d{day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:00:00.000", int(d.year()), unsigned(d.month()),
                  unsigned(d.day()), hour);
    return Quoted(buffer);
}

// Collects rows of one table and writes them as multi-row INSERTs. Required columns the caller
// does not give get a neutral value of their type; identity columns are left to the server.
class TableWriter {
public:
    TableWriter(engine::Session& session, const TTableDef& table, std::vector<std::string> columns)
        : FSession(session), FTable(StringToUtf8(table.TableName())), FColumns(std::move(columns))
    {
        for (const TAttribute* column : TableColumns(table)) {
            const std::string name = StringToUtf8(column->FieldName);
            if (column->DataType == ftAutoInc || !(column->Required || column->KeyField) || Given(name)) continue;
            FFillers.push_back(NeutralValue(*column));
            FColumns.push_back(name);
        }
        FGiven = FColumns.size() - FFillers.size();
    }
    ~TableWriter() = default;

    void Row(const std::vector<std::string>& values)
    {
        if (values.size() != FGiven)
            throw Exception(L"Sample rows of " + Utf8ToString(FTable) + L" do not fit their columns");
        std::string row = "(";
        for (size_t i = 0; i < values.size(); ++i) row += (i ? "," : "") + values[i];
        for (const std::string& filler : FFillers) row += "," + filler;
        row += ")";
        FRows.push_back(std::move(row));
        if (FRows.size() >= 200) Flush();
    }

    void Flush()
    {
        if (FRows.empty()) return;
        std::string sql = "INSERT INTO [dbo]." + Bracketed(FTable) + " (";
        for (size_t i = 0; i < FColumns.size(); ++i) sql += (i ? "," : "") + Bracketed(FColumns[i]);
        sql += ") VALUES\n";
        for (size_t i = 0; i < FRows.size(); ++i) sql += (i ? ",\n" : "") + FRows[i];
        FRows.clear();
        Run(FSession, sql);
    }

private:
    bool Given(const std::string& name) const
    {
        for (const std::string& c : FColumns)
            if (SameText(Utf8ToString(c), Utf8ToString(name))) return true;
        return false;
    }
    static std::string NeutralValue(const TAttribute& column)
    {
        switch (column.DataType) {
            case ftString:
            case ftMemo: return "''";
            case ftTimeStamp: return "'1900-01-01 00:00:00.000'";
            case ftBlob: return "0x";
            default: return "0";
        }
    }

    engine::Session& FSession;
    std::string FTable;
    std::vector<std::string> FColumns;
    std::vector<std::string> FFillers;
    size_t FGiven = 0;
    std::vector<std::string> FRows;
};

// The settings the suite's programs and the demo installer read or rewrite, with production
// values (search key, key value, text value).
struct Setting {
    const char* key;
    const char* keyValue;
    const char* textValue;
};
constexpr Setting ProductionSettings[] = {
    {"PrefixInTaskBar", "1", "Hotel name"},
    {"ImportSMSFilesInNightAudit", "1", "Yes"},
    {"EconomySystem", "3", "Navision"},
    {"MSSQLBackupJobID", "{6A1F0C2E-58B4-4C8E-9D3B-2F7A61E4C910}", "Nightly backup"},
    {"MSSQLBackupAfterJobID", "{0B7D9E44-1C2A-4F63-8A55-C3E2D8F10B77}", "Backup after night audit"},
    {"InterFaceControlCheckEnabled", "1", "Yes"},
    {"CreditCardInterFace", "2", "Terminal"},
    {"Interface.CreditCard.LocalSiteNo", "4711", "4711"},
    {"UseInvoiceNumber", "1", "Yes"},
    {"ForceClientNoOnSent", "1", "Yes"},
    {"BankAccountNo", "5301 0004417720", "5301 0004417720"},
    {"HotelCreditorNumber", "88120", "88120"},
    {"ExportPathBookkeepingDay", "\\\\hotelsrv\\export\\day", "\\\\hotelsrv\\export\\day"},
    {"ExportPathDebitorDay", "\\\\hotelsrv\\export\\debitor", "\\\\hotelsrv\\export\\debitor"},
    {"ExportPathBookkeepingPeriod", "\\\\hotelsrv\\export\\period", "\\\\hotelsrv\\export\\period"},
    {"ExportPathDebitorPeriod", "\\\\hotelsrv\\export\\debitorperiod", "\\\\hotelsrv\\export\\debitorperiod"},
    {"NightAuditBackupPath", "D:\\Backup\\NightAudit", "D:\\Backup\\NightAudit"},
    {"SMSImportFilePath", "D:\\SMS\\In", "D:\\SMS\\In"},
    {"OldSMSImportFilePath", "D:\\SMS\\Done", "D:\\SMS\\Done"},
    {"HeatSystemFilepath", "D:\\Heat", "D:\\Heat"},
    {"RibeSystemFilePath", "D:\\Ribe", "D:\\Ribe"},
    {"FileBackUpPath", "D:\\Backup\\Files", "D:\\Backup\\Files"},
    {"NoBackupCheck", "1", "Yes"},
    {"FreeDiscSpaceDrive", "D", "D"},
    {"CheckDatabaseProblems", "1", "Yes"},
    {"Email_SendMessage", "1", "Yes"},
    {"EMail_Disabled", "0", "No"},
    {"FaxServiceIP", "10.20.1.15", "10.20.1.15"},
    {"HeatSystemEnabled", "1", "Yes"},
    {"HeatSystemWare", "4100", "4100"},
    {"HeatSystemInputfile", "heat.txt", "heat.txt"},
    {"EInvoiceFilePath", "D:\\EInvoice", "D:\\EInvoice"},
    {"NightAuditOnScreen", "1", "Yes"},
    {"QuorvelOnlineFTPIPAddress", "10.20.1.40", "10.20.1.40"},
    {"BillExportOIOXML", "1", "Yes"},
    {"KeepMonthReservations", "24", "24"},
    {"KeepMonthFolios", "24", "24"},
    {"KeepMonthFollowups", "24", "24"},
    {"KeepMonthProducts", "24", "24"},
    {"KeepMonthAllotments", "24", "24"},
    {"KeepCustomerMonths", "36", "36"},
    {"EnableHotelColor", "0", "No"},
};

// Countries rows get their numbers from the server in this order (1 = DK, 2 = S, 3 = SE, ...).
struct Country {
    const char* code;
    const char* name;
    const char* currency;
    const char* language;
};
constexpr Country Countries[] = {
    {"DK", "Danmark", "DKK", "DA"}, {"S", "Sverige", "SEK", "SV"},  {"SE", "Sweden", "SEK", "SV"},
    {"N", "Norge", "NOK", "NO"},    {"D", "Tyskland", "EUR", "DE"}, {"GB", "England", "GBP", "EN"},
};

int CountryNumber(const std::string& code)
{
    for (size_t i = 0; i < std::size(Countries); ++i)
        if (code == Countries[i].code) return int(i) + 1;
    throw Exception(L"Unknown sample country " + Utf8ToString(code));
}

constexpr std::array FirstNames{"Anders", "Mette", "Lars", "Hanne",    "Jens",  "Karin",  "Søren", "Ingrid",
                                "Per",    "Lone",  "Erik", "Birgitta", "Niels", "Astrid", "Ole",   "Maja"};
constexpr std::array LastNames{"Jensen",   "Nielsen",  "Hansen",    "Pedersen", "Andersson", "Johansson", "Larsen",
                               "Karlsson", "Sørensen", "Lindqvist", "Møller",   "Berg",      "Holm",      "Dahl"};
constexpr std::array Streets{"Strandvejen", "Havnegade", "Kongevejen", "Storgatan", "Skovvej", "Algade"};

class Generator {
public:
    Generator(engine::Session& session, const TQuorvelDef& schema, const HotelData& hotel, sys_days today)
        : FSession(session), FSchema(schema), FHotel(hotel), FToday(today), FRandom(hotel.seed)
    {}

    void All()
    {
        Settings();
        CountriesRows();
        Customers();
        PrintersAndTerminals();
        FillInterfaces(FSession);
        ReservationsAndFolios();
        FollowUps();
        Products();
        Allotments();
        Copies();
    }

private:
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(FRandom); }
    template <class A>
    std::string Any(const A& items)
    {
        return items[size_t(Pick(0, int(std::size(items)) - 1))];
    }
    // A day between five years back and one year ahead.
    sys_days SpreadDay() { return FToday + days(Pick(-5 * 365, 365)); }

    void Settings()
    {
        TableWriter w(FSession, *FSchema.HotelSetup(),
                      {"SEARCHKEY", "KeyValue", "TextValue", "LabelName", "UserGroup"});
        w.Row({Text("HotelName"), Text(FHotel.hotelName), Text(FHotel.hotelName), Text("Hotel name"), Int(0)});
        w.Row({Text("DemoHotel"), Text(FHotel.demo ? "1" : "0"), Text(FHotel.demo ? "YES" : "No"), Text("Demo hotel"),
               Int(0)});
        const std::string country = std::to_string(CountryNumber(FHotel.countryCode));
        w.Row({Text("CountryCode"), Text(country), Text(FHotel.countryCode), Text("Country"), Int(0)});
        for (const Setting& s : ProductionSettings)
            w.Row({Text(s.key), Text(s.keyValue), Text(s.textValue), Text(s.key), Int(0)});
        w.Flush();
    }

    void CountriesRows()
    {
        TableWriter w(FSession, *FSchema.Countries(),
                      {"CountryCode", "Code", "Name", "CountryName", "CurrencyCode", "LanguageCode", "ISO_3166_A2",
                       "MarkAsDeleted", "SortNumber"});
        int sort = 0;
        for (const Country& c : Countries) {
            const std::string iso = std::string(c.code) == "S" ? "SE" : std::string(c.code).substr(0, 2);
            w.Row({Text(c.code), Text(c.code), Text(c.name), Text(c.name), Text(c.currency), Text(c.language),
                   Text(iso == "D"   ? "DE"
                        : iso == "N" ? "NO"
                                     : iso),
                   Bit(false), Int(++sort)});
        }
        w.Flush();
    }

    void Customers()
    {
        TableWriter w(FSession, *FSchema.Customer(),
                      {"CustomerNumber", "CustomerTypeNumber", "HotelNumber", "FIRSTNAME", "LASTNAME", "ADDRESS1",
                       "EMAIL", "PHONENUMBER", "CountryNumber", "MARKASDELETED", "DeletedDate", "ESTABLISHDATE",
                       "LocalHotel", "ColourSetting"});
        // Customer 1 is the hotel itself (type 7, hotel number 0, the local hotel); then guests and
        // companies (hotel number 0), every ninth a hotel of type 7 numbered from 1 with a colour of
        // its own, every twelfth marked deleted.
        w.Row({Int(1), Int(7), Int(0), Text(""), Text(FHotel.hotelName), Text("Strandvejen 1"),
               Text("info@hotel.invalid"), Text("+45 70 10 20 30"), Int(CountryNumber(FHotel.countryCode)), Int(0),
               Text(""), Ymd(FToday - days(3650)), Bit(true), Int(0)});
        int hotels = 0;
        for (int i = 2; i <= CustomersPerScale; ++i) {
            const bool deleted = i % 12 == 0;
            const bool hotel = i % 9 == 0;
            const int hotelNumber = hotel ? ++hotels : 0;
            const std::string first = Any(FirstNames), last = Any(LastNames);
            w.Row({Int(i), Int(hotel ? 7 : 1 + i % 5), Int(hotelNumber), Text(first), Text(last),
                   Text(Any(Streets) + " " + std::to_string(Pick(1, 120))),
                   Text("guest" + std::to_string(i) + "@mail.invalid"),
                   Text("+45 " + std::to_string(Pick(20000000, 99999999))), Int(Pick(1, 3)), Int(deleted ? 1 : 0),
                   deleted ? Ymd(SpreadDay()) : Text(""), Ymd(SpreadDay()), Bit(false),
                   Int(hotel ? 0x102030 * hotelNumber % 0x1000000 : 0)});
        }
        w.Flush();
    }

    void PrintersAndTerminals()
    {
        TableWriter p(FSession, *FSchema.Printers(), {"Name", "FullPath", "Location", "EscapeCode"});
        p.Row({Text("Reception"), Text("\\\\hotelsrv\\RECEPTION-HP"), Text("Front desk"), Text("")});
        p.Row({Text("Bills"), Text("\\\\hotelsrv\\BILLS-KYOCERA"), Text("Back office"), Text("")});
        p.Row({Text("Kitchen"), Text("\\\\hotelsrv\\KITCHEN-EPSON"), Text("Kitchen"), Text("#27#64")});
        p.Row({Text("Labels"), Text("LPT1:"), Text("Housekeeping"), Text("")});
        p.Flush();

        TableWriter t(FSession, *FSchema.Terminals(),
                      {"Name", "Location", "NightAuditRunning", "Connected", "TerminateAll", "TerminateOnce"});
        const char* terminals[][2] = {{"RECEPTION1", "Front desk"}, {"RECEPTION2", "Front desk"},
                                      {"BACKOFFICE", "Office"},     {"NIGHTAUDIT", "Server room"},
                                      {"RESTAURANT", "Restaurant"}, {"MANAGER", "Office"}};
        int n = 0;
        for (auto& term : terminals) {
            ++n;
            const bool running = n == 1 || n == 4;  // the night audit runs on two terminals
            t.Row({Text(term[0]), Text(term[1]), Bit(running), Bit(n <= 3), Bit(false), Bit(false)});
        }
        t.Flush();
    }

    void ReservationsAndFolios()
    {
        TableWriter r(FSession, *FSchema.Reservations(),
                      {"ReferenceNumber", "GuestNumber", "ArrivalDate", "DepartureDate", "ArrivalTime", "Adults",
                       "Status", "ProductNumber", "Price", "TotalPrice", "USERID", "VOUCHER"});
        TableWriter f(FSession, *FSchema.Folios(),
                      {"FolioNumber", "ReferenceNumber", "GuestNumber", "HotelCustomerNumber", "OpenFolio",
                       "BillTypeNumber", "Note"});
        const int customers = CustomersPerScale;
        int folio = 0;
        for (int i = 1; i <= ReservationsPerScale; ++i) {
            const sys_days arrival = SpreadDay();
            const int nights = Pick(1, 7);
            const sys_days departure = arrival + days(nights);
            const double price = 495 + 50 * Pick(0, 20);
            r.Row({Int(i), Int(1), Ymd(arrival), Ymd(departure), Text("14:00"), Int(Pick(1, 3)),
                   Int(departure < FToday  ? 4
                       : arrival <= FToday ? 3
                                           : 1),
                   Int(Pick(1, ProductsPerScale)), Money(price), Money(price * nights), Text("REC"), Text("")});
            f.Row({Int(++folio), Int(i), Int(1), Int(Pick(1, customers)), Bit(departure >= FToday), Int(1), Text("")});
        }
        // Folios without a reservation (counter sales) are kept by every clean-up.
        for (int i = 0; i < ReservationsPerScale / 20; ++i)
            f.Row({Int(++folio), Int(0), Int(0), Int(Pick(1, customers)), Bit(false), Int(2), Text("Counter sale")});
        r.Flush();
        f.Flush();
    }

    void FollowUps()
    {
        TableWriter w(
            FSession, *FSchema.FollowUp(),
            {"Date", "CreatedDate", "CreatedBy", "HotelNumber", "Type", "State", "Priority", "Active", "Note"});
        const char* notes[] = {"Call the guest about the late arrival", "Send the conference offer",
                               "Deposit not received", "Flowers for the anniversary", "Invoice to the company"};
        for (int i = 0; i < FollowUpsPerScale; ++i) {
            const sys_days day = SpreadDay();
            w.Row({DateTime(day, 9 + i % 8), DateTime(day - days(Pick(1, 30))), Int(Pick(1, 12)), Int(1),
                   Int(Pick(0, 3)), Int(day < FToday ? 2 : 0), Int(Pick(0, 2)), Int(day < FToday ? 0 : 1),
                   Text(Any(notes))});
        }
        w.Flush();
    }

    void Products()
    {
        TableWriter w(FSession, *FSchema.Products(),
                      {"ProductNumber", "ProductName", "Description", "ProductTypeNumber", "ProductDate",
                       "ProductEndDate", "DefaultPax", "MarkAsDeleted"});
        const char* names[] = {"Double room",    "Single room",     "Weekend package", "Spa break",
                               "Conference day", "Christmas lunch", "Summer offer",    "Golf package"};
        for (int i = 1; i <= ProductsPerScale; ++i) {
            const sys_days start = SpreadDay();
            // Every fourth product has no end date.
            const std::string end = i % 4 == 0 ? Text("") : Ymd(start + days(Pick(30, 400)));
            w.Row({Int(i), Text(std::string(Any(names)) + " " + std::to_string(i)), Text(""), Int(1 + i % 5),
                   Ymd(start), end, Int(Pick(1, 4)), Bit(false)});
        }
        w.Flush();
    }

    void Allotments()
    {
        TableWriter w(FSession, *FSchema.Allotments(),
                      {"AllotmentNumber", "Name", "Description", "StartDate", "EndDate", "HotelNumber", "ReleaseDays"});
        const char* agents[] = {"Nordic Travel", "Baltic Tours", "City Breaks", "Conference Partners"};
        for (int i = 1; i <= AllotmentsPerScale; ++i) {
            const sys_days start = SpreadDay();
            w.Row({Int(i), Text(std::string(Any(agents)) + " " + std::to_string(i)), Text("Room block"), Ymd(start),
                   Ymd(start + days(Pick(7, 120))), Int(1), Int(Pick(3, 21))});
        }
        w.Flush();
    }

    // A scaled database repeats the rows of the kinds that grow with a hotel's history, under new
    // keys: copy n of row k has the key k + n * (rows of that kind), copies in their order. Each
    // kind is copied by one statement that joins the copy numbers with its first rows, so the
    // time taken grows with the rows made, not with their square.
    void Copies()
    {
        if (FHotel.scale <= 1) return;
        Run(FSession, "CREATE TABLE #Copies (CopyNumber int)");
        for (int from = 1; from < FHotel.scale; from += 500) {
            std::string values;
            for (int n = from; n < FHotel.scale && n < from + 500; ++n)
                values += (values.empty() ? "(" : ", (") + std::to_string(n) + ")";
            Run(FSession, "INSERT INTO #Copies (CopyNumber) VALUES " + values);
        }
        const int folios = ReservationsPerScale + ReservationsPerScale / 20;
        CopyRows(*FSchema.Customer(), "CustomerNumber", CustomersPerScale, {});
        CopyRows(*FSchema.Reservations(), "ReferenceNumber", ReservationsPerScale, {});
        CopyRows(*FSchema.Folios(), "FolioNumber", folios,
                 {{"ReferenceNumber", "CASE WHEN [ReferenceNumber] > 0 THEN [ReferenceNumber] + [CopyNumber] * " +
                                          std::to_string(ReservationsPerScale) + " ELSE 0 END"}});
        CopyRows(*FSchema.FollowUp(), "FollowUpNumber", FollowUpsPerScale, {});
        CopyRows(*FSchema.Products(), "ProductNumber", ProductsPerScale, {});
        CopyRows(*FSchema.Allotments(), "AllotmentNumber", AllotmentsPerScale, {});
        Run(FSession, "DROP TABLE #Copies");
    }

    void CopyRows(const TTableDef& table, const std::string& key, int rows,
                  const std::map<std::string, std::string>& expressions)
    {
        std::string names, values;
        for (const TAttribute* column : TableColumns(table)) {
            if (column->DataType == ftAutoInc) continue;
            const std::string name = StringToUtf8(column->FieldName);
            const auto special = expressions.find(name);
            const std::string value = special != expressions.end() ? special->second
                                      : name == key ? Bracketed(name) + " + [CopyNumber] * " + std::to_string(rows)
                                                    : Bracketed(name);
            names += (names.empty() ? "" : ", ") + Bracketed(name);
            values += (values.empty() ? "" : ", ") + value;
        }
        const std::string tableName = Bracketed(StringToUtf8(table.TableName()));
        Run(FSession, "INSERT INTO [dbo]." + tableName + " (" + names + ") SELECT " + values +
                          " FROM #Copies CROSS JOIN [dbo]." + tableName + " WHERE " + Bracketed(key) +
                          " <= " + std::to_string(rows));
    }

    engine::Session& FSession;
    const TQuorvelDef& FSchema;
    const HotelData& FHotel;
    sys_days FToday;
    std::mt19937 FRandom;
};

}  // namespace

void FillInterfaces(engine::Session& session)
{
    Run(session, "INSERT INTO [dbo].[Interfaces] ([Name], [DllName], [Port], [Settings], [Active]) VALUES\n"
                 "('Credit card', 'CC_Card.dll', 'COM3', 'Merchant=4711', 1),\n"
                 "('Card terminal', 'CC_Terminal.dll', '10.20.1.60:9100', 'Timeout=30', 1),\n"
                 "('Key cards', 'DLLKeycard.dll', 'COM1', 'Encoder=2', 1),\n"
                 "('Wake-up calls', 'Wakeup.dll', '10.20.1.61:5000', '', 1),\n"
                 "('Pay TV', 'Paytvmsg.dll', '10.20.1.62:7000', 'Channel=12', 0)");
}

void FillHotelDatabase(engine::Session& session, const TQuorvelDef& schema, const HotelData& hotel, sys_days today)
{
    Generator(session, schema, hotel, today).All();
}

}  // namespace sample
