// The built-in language table: the languages and regional variants that
// word processors ship proofing tools for, and the Arabic, English and
// Spanish regions, by Windows LCID.
#include "host/language_table.h"

#include <algorithm>
#include <array>

#include "host/defaults.h"

namespace ooxml::host {
namespace {

constexpr std::array kLanguages = std::to_array<LanguageEntry>({
    {0x0401, "ar,ar-SA"},         // ar-SA Arabic (Saudi Arabia)
    {0x0402, "bg"},               // bg-BG Bulgarian
    {0x0403, "ca,ca-ES"},         // ca-ES Catalan
    {0x0404, "zh,zh-TW"},         // zh-TW Chinese (Taiwan)
    {0x0405, "cs,cs-CZ"},         // cs-CZ Czech
    {0x0406, "da,da-DK"},         // da-DK Danish
    {0x0407, "de"},               // de-DE German (Germany)
    {0x0408, "el,el-GR"},         // el-GR Greek
    {0x0409, "en,en-US"},         // en-US English (United States)
    {0x040A, "es"},               // es-ES Spanish (Spain, traditional sort)
    {0x040B, "fi"},               // fi-FI Finnish
    {0x040C, "fr"},               // fr-FR French (France)
    {0x040D, "he,he-IL"},         // he-IL Hebrew
    {0x040E, "hu"},               // hu-HU Hungarian
    {0x040F, "is"},               // is-IS Icelandic
    {0x0410, "it"},               // it-IT Italian (Italy)
    {0x0411, "ja,ja-JP"},         // ja-JP Japanese
    {0x0412, "ko,ko-KR"},         // ko-KR Korean
    {0x0413, "nl"},               // nl-NL Dutch (Netherlands)
    {0x0414, "nb,nb-NO"},         // nb-NO Norwegian (Bokmal)
    {0x0415, "pl"},               // pl-PL Polish
    {0x0416, "pt,pt-BR"},         // pt-BR Portuguese (Brazil)
    {0x0417, "rm,rm-CH"},         // rm-CH Romansh
    {0x0418, "ro"},               // ro-RO Romanian
    {0x0419, "ru"},               // ru-RU Russian
    {0x041A, "hr"},               // hr-HR Croatian
    {0x041B, "sk"},               // sk-SK Slovak
    {0x041C, "sq,sq-AL"},         // sq-AL Albanian
    {0x041D, "sv,sv-SE"},         // sv-SE Swedish (Sweden)
    {0x041E, "th"},               // th-TH Thai
    {0x041F, "tr"},               // tr-TR Turkish
    {0x0420, "ur,ur-PK"},         // ur-PK Urdu (Pakistan)
    {0x0421, "id"},               // id-ID Indonesian
    {0x0422, "uk,uk-UA"},         // uk-UA Ukrainian
    {0x0423, "be,be-BY"},         // be-BY Belarusian
    {0x0424, "sl,sl-SI"},         // sl-SI Slovenian
    {0x0425, "et,et-EE"},         // et-EE Estonian
    {0x0426, "lv"},               // lv-LV Latvian
    {0x0427, "lt"},               // lt-LT Lithuanian
    {0x0429, "fa,fa-IR"},         // fa-IR Persian
    {0x042A, "vi,vi-VN"},         // vi-VN Vietnamese
    {0x042B, "hy,hy-AM"},         // hy-AM Armenian
    {0x042C, "az,az-Latn-AZ"},    // az-Latn-AZ Azerbaijani (Latin)
    {0x042D, "eu,eu-ES"},         // eu-ES Basque
    {0x042F, "mk"},               // mk-MK Macedonian
    {0x0432, "tn,tn-ZA"},         // tn-ZA Setswana
    {0x0434, "xh,xh-ZA"},         // xh-ZA isiXhosa
    {0x0435, "zu,zu-ZA"},         // zu-ZA isiZulu
    {0x0436, "af,af-ZA"},         // af-ZA Afrikaans
    {0x0437, "ka,ka-GE"},         // ka-GE Georgian
    {0x0438, "fo"},               // fo-FO Faroese
    {0x0439, "hi,hi-IN"},         // hi-IN Hindi
    {0x043A, "mt"},               // mt-MT Maltese
    {0x043E, "ms,ms-MY"},         // ms-MY Malay (Malaysia)
    {0x043F, "kk,kk-KZ"},         // kk-KZ Kazakh
    {0x0440, "ky,ky-KG"},         // ky-KG Kyrgyz
    {0x0441, "sw,sw-KE"},         // sw-KE Kiswahili
    {0x0443, "uz,uz-Latn-UZ"},    // uz-Latn-UZ Uzbek (Latin)
    {0x0444, "tt,tt-RU"},         // tt-RU Tatar
    {0x0445, "bn,bn-IN"},         // bn-IN Bangla (India)
    {0x0446, "pa,pa-IN"},         // pa-IN Punjabi
    {0x0447, "gu,gu-IN"},         // gu-IN Gujarati
    {0x0448, "or,or-IN"},         // or-IN Odia
    {0x0449, "ta,ta-IN"},         // ta-IN Tamil
    {0x044A, "te,te-IN"},         // te-IN Telugu
    {0x044B, "kn,kn-IN"},         // kn-IN Kannada
    {0x044C, "ml,ml-IN"},         // ml-IN Malayalam
    {0x044D, "as,as-IN"},         // as-IN Assamese
    {0x044E, "mr,mr-IN"},         // mr-IN Marathi
    {0x0450, "mn"},               // mn-MN Mongolian (Cyrillic)
    {0x0452, "cy,cy-GB"},         // cy-GB Welsh
    {0x0453, "km,km-KH"},         // km-KH Khmer
    {0x0454, "lo,lo-LA"},         // lo-LA Lao
    {0x0456, "gl,gl-ES"},         // gl-ES Galician
    {0x0457, ",kok-IN"},          // kok-IN Konkani
    {0x045B, "si,si-LK"},         // si-LK Sinhala
    {0x045E, "am,am-ET"},         // am-ET Amharic
    {0x0461, "ne,ne-NP"},         // ne-NP Nepali
    {0x0462, "fy,fy-NL"},         // fy-NL Frisian
    {0x0463, "ps,ps-AF"},         // ps-AF Pashto
    {0x0464, ",fil-PH"},          // fil-PH Filipino
    {0x0468, "ha,ha-Latn-NG"},    // ha-Latn-NG Hausa (Latin)
    {0x046A, "yo,yo-NG"},         // yo-NG Yoruba
    {0x046C, ",nso-ZA"},          // nso-ZA Sesotho sa Leboa
    {0x046E, "lb,lb-LU"},         // lb-LU Luxembourgish
    {0x046F, "kl,kl-GL"},         // kl-GL Greenlandic
    {0x0470, "ig,ig-NG"},         // ig-NG Igbo
    {0x0481, "mi,mi-NZ"},         // mi-NZ Maori
    {0x0487, "rw"},               // rw-RW Kinyarwanda
    {0x0488, "wo,wo-SN"},         // wo-SN Wolof
    {0x0491, "gd,gd-GB"},         // gd-GB Scottish Gaelic
    {0x0801, "ar,ar-IQ"},         // ar-IQ Arabic (Iraq)
    {0x0804, "zh,zh-CN"},         // zh-CN Chinese (PRC)
    {0x0807, "de,de-CH"},         // de-CH German (Switzerland)
    {0x0809, "en,en-GB"},         // en-GB English (United Kingdom)
    {0x080A, "es,es-MX"},         // es-MX Spanish (Mexico)
    {0x080C, "fr,fr-BE"},         // fr-BE French (Belgium)
    {0x0810, "it,it-CH"},         // it-CH Italian (Switzerland)
    {0x0813, "nl,nl-BE"},         // nl-BE Dutch (Belgium)
    {0x0814, "nn,nn-NO"},         // nn-NO Norwegian (Nynorsk)
    {0x0816, "pt"},               // pt-PT Portuguese (Portugal)
    {0x081A, "sr,sr-Latn-CS"},    // sr-Latn-CS Serbian (Latin, Serbia and Montenegro)
    {0x081D, "sv,sv-FI"},         // sv-FI Swedish (Finland)
    {0x0820, "ur,ur-IN"},         // ur-IN Urdu (India)
    {0x082C, "az,az-Cyrl-AZ"},    // az-Cyrl-AZ Azerbaijani (Cyrillic)
    {0x083C, "ga,ga-IE"},         // ga-IE Irish
    {0x083E, "ms,ms-BN"},         // ms-BN Malay (Brunei)
    {0x0843, "uz,uz-Cyrl-UZ"},    // uz-Cyrl-UZ Uzbek (Cyrillic)
    {0x0845, "bn,bn-BD"},         // bn-BD Bangla (Bangladesh)
    {0x0C01, "ar,ar-EG"},         // ar-EG Arabic (Egypt)
    {0x0C04, "zh,zh-HK"},         // zh-HK Chinese (Hong Kong SAR)
    {0x0C07, "de,de-AT"},         // de-AT German (Austria)
    {0x0C09, "en,en-AU"},         // en-AU English (Australia)
    {0x0C0A, "es"},               // es-ES Spanish (Spain)
    {0x0C0C, "fr,fr-CA"},         // fr-CA French (Canada)
    {0x0C1A, "sr,sr-Cyrl-CS"},    // sr-Cyrl-CS Serbian (Cyrillic, Serbia and Montenegro)
    {0x1001, "ar,ar-LY"},         // ar-LY Arabic (Libya)
    {0x1004, "zh,zh-SG"},         // zh-SG Chinese (Singapore)
    {0x1007, "de,de-LU"},         // de-LU German (Luxembourg)
    {0x1009, "en,en-CA"},         // en-CA English (Canada)
    {0x100A, "es,es-GT"},         // es-GT Spanish (Guatemala)
    {0x100C, "fr,fr-CH"},         // fr-CH French (Switzerland)
    {0x101A, "hr,hr-BA"},         // hr-BA Croatian (Bosnia and Herzegovina)
    {0x1401, "ar,ar-DZ"},         // ar-DZ Arabic (Algeria)
    {0x1404, "zh,zh-MO"},         // zh-MO Chinese (Macao SAR)
    {0x1407, "de,de-LI"},         // de-LI German (Liechtenstein)
    {0x1409, "en,en-NZ"},         // en-NZ English (New Zealand)
    {0x140A, "es,es-CR"},         // es-CR Spanish (Costa Rica)
    {0x140C, "fr,fr-LU"},         // fr-LU French (Luxembourg)
    {0x141A, "bs,bs-Latn-BA"},    // bs-Latn-BA Bosnian (Latin)
    {0x1801, "ar,ar-MA"},         // ar-MA Arabic (Morocco)
    {0x1809, "en,en-IE"},         // en-IE English (Ireland)
    {0x180A, "es,es-PA"},         // es-PA Spanish (Panama)
    {0x180C, "fr,fr-MC"},         // fr-MC French (Monaco)
    {0x181A, "sr,sr-Latn-BA"},    // sr-Latn-BA Serbian (Latin, Bosnia and Herzegovina)
    {0x1C01, "ar,ar-TN"},         // ar-TN Arabic (Tunisia)
    {0x1C09, "en,en-ZA"},         // en-ZA English (South Africa)
    {0x1C0A, "es,es-DO"},         // es-DO Spanish (Dominican Republic)
    {0x1C1A, "sr,sr-Cyrl-BA"},    // sr-Cyrl-BA Serbian (Cyrillic, Bosnia and Herzegovina)
    {0x2001, "ar,ar-OM"},         // ar-OM Arabic (Oman)
    {0x2009, "en,en-JM"},         // en-JM English (Jamaica)
    {0x200A, "es,es-VE"},         // es-VE Spanish (Venezuela)
    {0x201A, "bs,bs-Cyrl-BA"},    // bs-Cyrl-BA Bosnian (Cyrillic)
    {0x2401, "ar,ar-YE"},         // ar-YE Arabic (Yemen)
    {0x240A, "es,es-CO"},         // es-CO Spanish (Colombia)
    {0x241A, "sr,sr-Latn-RS"},    // sr-Latn-RS Serbian (Latin, Serbia)
    {0x2801, "ar,ar-SY"},         // ar-SY Arabic (Syria)
    {0x2809, "en,en-BZ"},         // en-BZ English (Belize)
    {0x280A, "es,es-PE"},         // es-PE Spanish (Peru)
    {0x281A, "sr,sr-Cyrl-RS"},    // sr-Cyrl-RS Serbian (Cyrillic, Serbia)
    {0x2C01, "ar,ar-JO"},         // ar-JO Arabic (Jordan)
    {0x2C09, "en,en-TT"},         // en-TT English (Trinidad and Tobago)
    {0x2C0A, "es,es-AR"},         // es-AR Spanish (Argentina)
    {0x2C1A, "sr,sr-Latn-ME"},    // sr-Latn-ME Serbian (Latin, Montenegro)
    {0x3001, "ar,ar-LB"},         // ar-LB Arabic (Lebanon)
    {0x3009, "en,en-ZW"},         // en-ZW English (Zimbabwe)
    {0x300A, "es,es-EC"},         // es-EC Spanish (Ecuador)
    {0x301A, "sr,sr-Cyrl-ME"},    // sr-Cyrl-ME Serbian (Cyrillic, Montenegro)
    {0x3401, "ar,ar-KW"},         // ar-KW Arabic (Kuwait)
    {0x3409, "en,en-PH"},         // en-PH English (Philippines)
    {0x340A, "es,es-CL"},         // es-CL Spanish (Chile)
    {0x3801, "ar,ar-AE"},         // ar-AE Arabic (U.A.E.)
    {0x380A, "es,es-UY"},         // es-UY Spanish (Uruguay)
    {0x3C01, "ar,ar-BH"},         // ar-BH Arabic (Bahrain)
    {0x3C0A, "es,es-PY"},         // es-PY Spanish (Paraguay)
    {0x4001, "ar,ar-QA"},         // ar-QA Arabic (Qatar)
    {0x4009, "en,en-IN"},         // en-IN English (India)
    {0x400A, "es,es-BO"},         // es-BO Spanish (Bolivia)
    {0x4409, "en,en-MY"},         // en-MY English (Malaysia)
    {0x440A, "es,es-SV"},         // es-SV Spanish (El Salvador)
    {0x4809, "en,en-SG"},         // en-SG English (Singapore)
    {0x480A, "es,es-HN"},         // es-HN Spanish (Honduras)
    {0x4C0A, "es,es-NI"},         // es-NI Spanish (Nicaragua)
    {0x500A, "es,es-PR"},         // es-PR Spanish (Puerto Rico)
    {0x540A, "es,es-US"},         // es-US Spanish (United States)
});

constexpr bool AscendingUniqueIds() {
  for (size_t i = 1; i < kLanguages.size(); ++i) {
    if (kLanguages[i - 1].id >= kLanguages[i].id) return false;
  }
  return true;
}
static_assert(AscendingUniqueIds(), "the language table is searched by bisection");

}  // namespace

std::span<const LanguageEntry> LanguageTable() { return kLanguages; }

const char* FindLanguageCode(uint32_t id) {
  const auto entry = std::lower_bound(kLanguages.begin(), kLanguages.end(), id,
                                      [](const LanguageEntry& e, uint32_t key) { return e.id < key; });
  return entry != kLanguages.end() && entry->id == id ? entry->code : nullptr;
}

namespace defaults {

int32_t GetLanguageInfo(uint32_t languageId, const char** languageCode) {
  const char* code = FindLanguageCode(languageId);
  if (code == nullptr || languageCode == nullptr) return -1;
  *languageCode = code;
  return 0;
}

}  // namespace defaults
}  // namespace ooxml::host
