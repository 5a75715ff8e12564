#pragma once

#include "foundation/util/Enum.h"

namespace model
{

/// The nationality of a person, card or club. Records and tags hold the numbers, so a new country goes at the end.
/// `Count` means that none has been chosen yet.
ENUM(Country, Afghanistan, Albania, Algeria, Andorra, Angola, AntiguaandBarbuda, Argentina, Armenia, Aruba, Australia,
     Austria, Azerbaijan, Bahamas, Bahrain, Bangladesh, Barbados, Belarus, Belgium, Belize, Benin, Bhutan, Bolivia,
     BosniaandHerzegovina, Botswana, Brazil, Brunei, Bulgaria, Burkina, BurkinaFaso, Burma, Burundi, Cambodia, Cameroon,
     Canada, CapeVerde, CaymanIslands, CentralAfricanRepublic, Chad, Chile, China, Colombia, Comoros, Congo,
     CongoDemocraticRepublicof, CostaRica, Croatia, Cuba, Cyprus, CzechRepublic, Denmark, Djibouti, Dominica,
     DominicanRepublic, EastTimor, Ecuador, Egypt, ElSalvador, EquatorialGuinea, England, Eritrea, Estonia, Ethiopia,
     FaroeIslands, Fiji, Finland, France, FrenchGuiana, Gabon, Gambia, Georgia, Germany, Ghana, Greece, Greenland,
     Grenada, Guam, Guatemala, Guinea, GuineaBissau, Guyana, Haiti, Honduras, HongKong, Hungary, Iceland, India,
     Indonesia, Iran, Iraq, Ireland, Israel, Italy, IvoryCoast, Jamaica, Japan, Jordan, Kazakhstan, Kenya, Kiribati,
     Kuwait, Kyrgyzstan, Laos, Latvia, Lebanon, Lesotho, Liberia, Libya, Liechtenstein, Lithuania, Luxembourg,
     Macedonia, Madagascar, Malawi, Malaysia, Maldives, Mali, Malta, MarshallIslands, Mauritania, Mauritius, Mexico,
     Micronesia, Moldova, Monaco, Mongolia, Montenegro, Montserrat, Morocco, Mozambique, Namibia, Nauru, Nepal,
     Netherlands, NewCaledonia, NewZealand, Nicaragua, Niger, Nigeria, NorthernMariana, NorthKorea, Norway, Oman,
     Pakistan, Palau, Palestine, Panama, PapuaNewGuinea, Paraguay, Peru, Philippines, Poland, Portugal, PuertoRico,
     Qatar, Romania, Russia, RussianFederation, Rwanda, SaintKittsandNevis, SaintLucia, SaintVincentandtheGrenadines,
     Samoa, SanMarino, SaoTomeandPrincipe, SaudiArabia, Scotland, Senegal, Serbia, Seychelles, SierraLeone, Singapore,
     Slovakia, Slovenia, SolomonIslands, Somalia, SouthAfrica, SouthKorea, SouthSudan, Spain, SriLanka, Sudan, Suriname,
     Swaziland, Sweden, Switzerland, Syria, Tajikistan, Tanzania, Thailand, Togo, Tonga, TrinidadandTobago, Tunisia,
     Turkey, Turkmenistan, Tuvalu, Uganda, UK, Ukraine, UnitedArabEmirates, UnitedStates, Uruguay, USA, Uzbekistan,
     Vanuatu, VaticanCity, Venezuela, Vietnam, Wales, WallisandFutuna, Yemen, Zambia, Zimbabwe, NorthernIreland, Kosovo,
     Curacao, Bermuda, WestIndies, Count);

/// The backend's countries: the two-letter codes of ISO 3166-1, in the order of their English short names.
ENUM(CountryCode, AF, AX, AL, DZ, AS, AD, AO, AI, AQ, AG, AR, AM, AW, AU, AT, AZ, BS, BH, BD, BB, BY, BE, BZ, BJ, BM,
     BT, BO, BQ, BA, BW, BV, BR, IO, BN, BG, BF, BI, KH, CM, CA, CV, KY, CF, TD, CL, CN, CX, CC, CO, KM, CG, CD, CK, CR,
     CI, HR, CU, CW, CY, CZ, DK, DJ, DM, DO, EC, EG, SV, GQ, ER, EE, ET, FK, FO, FJ, FI, FR, GF, PF, TF, GA, GM, GE, DE,
     GH, GI, GR, GL, GD, GP, GU, GT, GG, GN, GW, GY, HT, HM, VA, HN, HK, HU, IS, IN, ID, IR, IQ, IE, IM, IL, IT, JM, JP,
     JE, JO, KZ, KE, KI, KP, KR, KW, KG, LA, LV, LB, LS, LR, LY, LI, LT, LU, MO, MK, MG, MW, MY, MV, ML, MT, MH, MQ, MR,
     MU, YT, MX, FM, MD, MC, MN, ME, MS, MA, MZ, MM, NA, NR, NP, NL, NC, NZ, NI, NE, NG, NU, NF, MP, NO, OM, PK, PW, PS,
     PA, PG, PY, PE, PH, PN, PL, PT, PR, QA, RE, RO, RU, RW, BL, SH, KN, LC, MF, PM, VC, WS, SM, ST, SA, SN, RS, SC, SL,
     SG, SX, SK, SI, SB, SO, ZA, GS, SS, ES, LK, SD, SR, SJ, SZ, SE, CH, SY, TW, TJ, TZ, TH, TL, TG, TK, TO, TT, TN, TR,
     TM, TC, TV, UG, UA, AE, GB, US, UM, UY, UZ, VU, VE, VN, VG, VI, WF, EH, YE, ZM, ZW);

namespace Nationality
{

using Country = model::Country;

constexpr Country Holland = Country::Netherlands;

/// The nations that a West Indies requirement or shirt covers.
constexpr Country WestIndiesCountries[] = {
    Country::AntiguaandBarbuda, Country::Barbados,   Country::Dominica,           Country::Grenada,   Country::Guyana,
    Country::Jamaica,           Country::Montserrat, Country::SaintKittsandNevis, Country::SaintLucia};

/// Whether it is one of `WestIndiesCountries`, which `Country::WestIndies` itself is not.
bool IsWestIndies(Country country);
/// The same nations, and Anguilla and the British Virgin Islands, which have only a code.
bool IsWestIndies(CountryCode country);

}

}
