// Daily sign-in counters of the stored record; the game keeps them at zero.
#pragma once

#include <boost/describe/class.hpp>

struct SigninInfo {
    int ConSigninDays = 0;
    int NoConSigninDays = 0;
    int LastSigninYaer = 0;
    int LastSigninMonth = 0;
    int LastSigninDay = 0;
};

BOOST_DESCRIBE_STRUCT(SigninInfo, (),
                      (ConSigninDays, NoConSigninDays, LastSigninYaer, LastSigninMonth,
                       LastSigninDay))
