#pragma once
// The customer tables with the server routines of the sample installation, on an embedded
// server of the test's own, and a small set of hotels and customers:
//   hotels      1 Fjord (customer 101, colour 0x112233), 2 Skov (102), 3 Strand (103),
//               12 Twelve (112), 13 Gone (113, marked deleted), the local hotel Home (100,
//               hotel number 0);
//   customers   1 guest "Smith, John" without first name, 2 guest Anna Berg, 3 company
//               "Acme, Inc", 4 guest O'Brien (bonus card "x' OR '1'='1").
// The customer module is started for each test and cleaned up after it.
#include "SettingsTestSupport.h"

#include "CustomerFX.h"
#include "SampleInstallation.h"

class CustomerTest : public SettingsTest {
protected:
    // The table's required flags and small numbers default to 0, so that the fixture's rows name
    // only the columns they are about.
    static String WithFlagDefaults(const std::string& ACreate)
    {
        String sql = Utf8ToString(ACreate);
        for (const wchar_t* type : {L"] bit NOT NULL", L"] smallint NOT NULL"})
            sql = StringReplace(sql, type, String(type) + L" DEFAULT 0", {rfReplaceAll});
        return sql;
    }

    void SetUp() override
    {
        SettingsTest::SetUp();
        for (const wchar_t* table :
             {L"Customer", L"CustomerGeographic", L"CustomerLinks", L"CustomerXTABFollowUP", L"Rooms", L"Attachment",
              L"CustomerAttachmentXTab", L"ReservationAttachmentXTab", L"Reservations", L"ReservationMain",
              L"ReservationAddress", L"ReservationAddressXTab"})
            State->Execute(WithFlagDefaults(sample::CreateTableStatement(*SchemaDef->FindTableDef(table))));
        for (const sample::CleanupProcedure& routine : sample::CustomerRoutines())
            State->Execute(Utf8ToString(routine.text));
        State->Execute(L"INSERT INTO dbo.Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, FIRSTNAME, "
                       L"LASTNAME, LocalHotel, MARKASDELETED, ColourSetting, EMAIL, BonusCardCode) VALUES "
                       L"(100, 7, 0, '', 'Home', 1, 0, NULL, NULL, NULL), "
                       L"(101, 7, 1, '', 'Fjord', 0, 0, 1122867, 'fjord@hotel.invalid', NULL), "
                       L"(102, 7, 2, '', 'Skov', 0, 0, NULL, NULL, NULL), "
                       L"(103, 7, 3, '', 'Strand', 0, 0, NULL, NULL, NULL), "
                       L"(112, 7, 12, '', 'Twelve', 0, 0, NULL, NULL, NULL), "
                       L"(113, 7, 13, '', 'Gone', 0, 1, NULL, NULL, NULL), "
                       L"(1, 1, 0, '', 'Smith, John', 0, 0, NULL, NULL, NULL), "
                       L"(2, 1, 0, 'Anna', 'Berg', 0, 0, NULL, 'anna@mail.invalid', 'B-2'), "
                       L"(3, 2, 0, '', 'Acme, Inc', 0, 0, NULL, NULL, NULL), "
                       L"(4, 1, 0, 'Sean', 'O''Brien', 0, 0, NULL, NULL, 'x'' OR ''1''=''1')");
        CustomerFXStartup();
    }
    void TearDown() override
    {
        CustomerFXCleanup();
        SettingsTest::TearDown();
    }
};
