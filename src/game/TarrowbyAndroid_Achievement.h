#pragma once

// The twenty achievements by index, named after their titles: four per office game in map order,
// the index they have in the award texts, the "Achievements" store and the award icons. They
// stand apart from the data hub that keeps the progress, so tasks can name what they award.
struct TarrowbyAndroid_Achievement {
    // Candy Store
    static constexpr int I_LOVE_SOUR_CANDY = 0;
    static constexpr int RAINING_CANDY = 1;
    static constexpr int CANDY_STORE_DALLYING = 2;
    static constexpr int WATCH_OUT = 3;
    // Valentine's Day 2015
    static constexpr int SO_ROMANTIC = 4;
    static constexpr int READY_IN_A_FLASH = 5;
    static constexpr int VALENTINES_DAY_DALLYING_2015 = 6;
    static constexpr int THATS_AMORE = 7;
    // Ice Skating
    static constexpr int MELTING_HEARTS = 8;
    static constexpr int COOL_AS_ICE = 9;
    static constexpr int ICE_SKATING_DALLYING = 10;
    static constexpr int LET_IT_SNOW = 11;
    // Valentine's Day 2014
    static constexpr int HEART_BREAKER = 12;
    static constexpr int BE_MY_VALENTINE = 13;
    static constexpr int VALENTINES_DAY_DALLYING_2014 = 14;
    static constexpr int MATCHMAKER = 15;
    // Cinema 2
    static constexpr int WORST_GIRLFRIEND_EVER = 16;
    static constexpr int SUPER_SMOOCHER = 17;
    static constexpr int CINEMA_DALLYING_2 = 18;
    static constexpr int SPLAT = 19;
};
