// Every property of the generated access classes through the embedded server: a row inserted by
// the setters of a closed base query, blobs then written through the open client, and each value
// read back through the open query and through the open client.
#include "AccessTestSupport.h"
#include "PoolTestSupport.h"

#include <cmath>
#include <functional>
#include <vector>

#include "AccessTables.h"
#include "SampleSchema.h"

namespace {

// The values a column's property is given and expected to read back; Index is the column's
// position, so that neighbouring columns differ.
String HostileText(int Index, int Size)
{
    const String text = L"'" + IntToStr(Index) + L"'); DELETE FROM dbo.HotelSetup; --\"\\";
    return text.substr(0, static_cast<size_t>(Size));
}
String LongHostileText(int Index)
{
    String text;
    while (text.size() < 3000) text += HostileText(Index, 100) + L"\r\n";
    return text;
}
std::string BlobBytes(int Index)
{
    std::string bytes;
    for (int i = 0; i < 3 * 256; ++i) bytes.push_back(static_cast<char>((i + Index) % 256));
    return bytes;
}

template <TFieldType DataType>
typename TColumnAccess<DataType>::Type ValueOf(int Index, int Size)
{
    if constexpr (DataType == ftString)
        return HostileText(Index, Size);
    else if constexpr (DataType == ftMemo)
        return LongHostileText(Index);
    else if constexpr (TColumnAccess<DataType>::Kind == akInteger)
        return 100 + Index;
    else if constexpr (DataType == ftBoolean)
        return Index % 2 == 1;
    else if constexpr (DataType == ftTimeStamp)
        return EncodeDate(2024, 2, 29) + Index + EncodeTime(13, 5, 7, 0);
    else if constexpr (DataType == ftFMTBcd)
        return Currency(1234) + Currency::FromScaled(5678 + Index);
    else
        return nullptr;
}

// One column of the table under test: how its property is written in the closed protocol and
// what it must read back from the open dataset.
struct TProbeColumn {
    String Name;
    TFieldType DataType;
    std::function<void(TTableAccess&)> Write;
    std::function<void(TTableAccess&)> Check;
};

template <class TAccess, TFieldType DataType, class TGet, class TSet>
TProbeColumn Probe(const wchar_t* AName, int AIndex, int ASize, TGet AGet, TSet ASet)
{
    TProbeColumn probe{AName, DataType, nullptr, nullptr};
    auto access = [](TTableAccess& A) -> TAccess& { return static_cast<TAccess&>(A); };
    if constexpr (DataType == ftBlob) {
        probe.Check = [=](TTableAccess& A) {
            TBlobField* field = (access(A).*AGet)();
            ASSERT_TRUE(field);
            EXPECT_TRUE(field->AsBytes() == BlobBytes(AIndex));
        };
        probe.Write = [=](TTableAccess& A) {
            TBlobField source(nullptr);
            source.SetAsBytes(BlobBytes(AIndex));
            (access(A).*ASet)(&source);
        };
    } else if constexpr (DataType == ftAutoInc) {
        // the server's identity of the table's first row
        probe.Check = [=](TTableAccess& A) { EXPECT_EQ((access(A).*AGet)(), 1); };
    } else {
        const auto expected = ValueOf<DataType>(AIndex, ASize);
        probe.Write = [=](TTableAccess& A) { (access(A).*ASet)(expected); };
        if constexpr (DataType == ftTimeStamp)
            probe.Check = [=](TTableAccess& A) { EXPECT_NEAR((access(A).*AGet)(), expected, 0.5 / SecsPerDay); };
        else
            probe.Check = [=](TTableAccess& A) { EXPECT_EQ((access(A).*AGet)(), expected); };
    }
    return probe;
}

class TableAccessServerTest : public PoolTest {
protected:
    void SetUp() override
    {
        PoolTest::SetUp();
        State = TXState::Get(L"Access", nullptr, false, true);
    }

    template <class TQuery>
    void RoundTrip(const std::vector<TProbeColumn>& AColumns)
    {
        using TAccess = std::remove_pointer_t<decltype(std::declval<TQuery>().Properties())>;
        State->Execute(Utf8ToString(sample::CreateTableStatement(*TAccess::Definition())));

        {
            // The closed protocol: every column but identities and blobs through its setter;
            // required blobs start empty, since a closed blob write does nothing.
            TQuery insert(nullptr, State);
            insert.Insert();
            for (const TProbeColumn& c : AColumns)
                if (c.DataType != ftBlob && c.Write)
                    c.Write(*insert.Properties());
                else if (c.DataType == ftBlob && insert.TableDef()->GetItem(c.Name)->Required)
                    insert.SetAttributeValue(c.Name, Variant(String()));
            ASSERT_EQ(insert.ExecSQL(), 1);
        }
        {
            TQuery blobs(nullptr, State);
            blobs.Client()->Open();
            ASSERT_EQ(blobs.Client()->RecordCount(), 1);
            blobs.Edit();
            for (const TProbeColumn& c : AColumns)
                if (c.DataType == ftBlob) c.Write(*blobs.Properties());
            blobs.Post();
            blobs.Client()->ApplyUpdates(0);
        }
        for (const bool client : {false, true}) {
            SCOPED_TRACE(client ? "open client" : "open query");
            TQuery read(nullptr, State);
            if (client)
                read.Client()->Open();
            else
                read.Open();
            ASSERT_EQ(read.ActiveDataset()->RecordCount(), 1);
            for (const TProbeColumn& c : AColumns) {
                SCOPED_TRACE(c.Name);
                c.Check(*read.Properties());
            }
        }
    }

    TXState* State = nullptr;
};

#define QV_PROBE_COLUMN(Column, DataType, Size, Flags)                                                                 \
    columns.push_back(Probe<TAccess, DataType>(QV_WIDE_NAME(Column), static_cast<int>(columns.size()), Size,           \
                                               &TAccess::Column, &TAccess::Set##Column));
#define QV_PROBE_TABLE(Table)                                                                                          \
    TEST_F(TableAccessServerTest, Table)                                                                               \
    {                                                                                                                  \
        using TAccess = T##Table##Access;                                                                              \
        std::vector<TProbeColumn> columns;                                                                             \
        QV_TABLE_##Table(QV_PROBE_COLUMN, QV_ACCESS_NO_COLUMN, QV_ACCESS_NO_COLUMN)                                    \
            RoundTrip<TBase##Table##FX>(columns);                                                                      \
    }
QV_ACCESS_TABLES(QV_PROBE_TABLE)

}  // namespace
