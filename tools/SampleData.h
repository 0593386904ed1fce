#pragma once
// The rows of a sample hotel database: settings, countries, customers, printers, terminals,
// interfaces, and reservations, folios, follow-ups, products and allotments spread from five
// years back to one year ahead of today, so that a clean-up finds old rows of every kind.
#include <chrono>
#include <string>

#include "QuorvelFX.h"
#include "Server.h"

namespace sample {

struct HotelData {
    std::string hotelName;
    std::string countryCode;  // a Countries code: "DK", "S" or "SE"
    bool demo = false;  // DemoHotel "1"
    int seed = 1;  // different hotels get different rows
    int scale = 1;  // multiplies the row counts
};

// Row counts at scale 1.
inline constexpr int CustomersPerScale = 400;
inline constexpr int ReservationsPerScale = 1500;
inline constexpr int FollowUpsPerScale = 600;
inline constexpr int ProductsPerScale = 80;
inline constexpr int AllotmentsPerScale = 60;

// The hotel's interfaces to outside systems (table Interfaces).
void FillInterfaces(engine::Session& session);

// Fills the tables of a freshly created hotel database (the session's current database).
void FillHotelDatabase(engine::Session& session, const TQuorvelDef& schema, const HotelData& hotel,
                       std::chrono::sys_days today);

}  // namespace sample
