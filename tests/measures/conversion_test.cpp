// Conversions in frmLength's three measures: typed text, source, target, shown text.
#include "measures_fixture.h"

#include "platform/errors.h"

using measures_test::Conversion;
using measures_test::kOverflow;
using measures_test::UnitsMenuTest;
using platform::Currency;

namespace {

// Every test below drives this one window; the table test also passes it to targetShown to get the
// caption label3 should show for each row's target.
const QString kWindow = QStringLiteral("frmLength");

// Each row starts from a fresh window: source item, typed text, target item.
const Conversion kConversions[] = {
    // Angle
    {"1", "FromRadians", "ToDegrees", " 57.29578"},
    {"1", "FromRevolutions", "ToDegrees", " 360.000036"},
    {"1", "FromRevolutions", "ToSeconds", " 1295999.893186"},
    {"90", "FromDegrees", "ToRadians", " 1.570796"},
    {"-180", "FromDegrees", "ToQuadrants", "-2"},
    {"1", "FromRadians", "ToMils", " 1018.6"},
    {"64000", "FromMils", "ToRevolutions", " 9.999918"},
    {"4", "FromQuadrants", "ToRevolutions", " 1"},
    {"100", "FromGrades", "ToQuadrants", " 1"},
    {"0.6", "FromSeconds", "ToRevolutions", " 0"},
    {"3200.03125", "FromGrades", "ToQuadrants", " 32.000312"},
    {"3200.09375", "FromGrades", "ToQuadrants", " 32.000938"},
    {"1", "FromDegrees", "ToMils", " 17.777921"},
    {"7116799.99", "FromRevolutions", "ToSeconds", " 9223372026866.13"},
    {"7116800", "FromRevolutions", "ToSeconds", kOverflow},
    {"28467204.67", "FromQuadrants", "ToSeconds", " 9223372034556.4"},
    {"28467204.68", "FromQuadrants", "ToSeconds", kOverflow},
    {"44716171.23", "FromRadians", "ToSeconds", " 9223372035032.6"},
    {"44716171.24", "FromRadians", "ToSeconds", kOverflow},
    // Energy
    {"1", "FromWatthour", "ToJoule", " 3600"},
    {"1000", "FromWatthour", "ToJoule", " 3599999.999712"},
    {"1", "FromKilowatthour", "ToJoule", " 3599999.999712"},
    {"-1", "FromKilowatthour", "ToJoule", "-3599999.999712"},
    {"1", "FromCalorieTherm", "ToJoule", " 4.184"},
    {"1", "FromBritishThermalUnitIntl", "ToJoule", " 1055.056"},
    {"1", "FromFootPoundForce", "ToJoule", " 1.355818"},
    {"1", "FromTonTNT", "ToJoule", " 4184000000.659"},
    {"1", "FromTonTNT", "ToCalorieTherm", " 1000000000"},
    {"1", "FromQuad", "ToKilowatthour", " 293055555572.3"},
    {"1000", "FromBritishThermalUnitTherm", "ToBritishThermalUnitIntl", " 999.330841"},
    {"1000", "FromBritishThermalUnitIntl", "ToBritishThermalUnitTherm", " 1000.669607"},
    {"1", "FromThermsUS", "ToBritishThermalUnitIntl", " 99976.115008"},
    {"1", "FromKilowatthour", "ToBritishThermalUnitIntl", " 3412.141156"},
    {"1", "FromJoule", "ToWattsecond", " 1"},
    {"1", "FromWattsecond", "ToJoule", " 1"},
    {"1", "FromKilocaloriesIntl", "ToCaloriesIntl", " 1000"},
    {"1", "FromCalorieNutrition", "ToCalorieTherm", " 1000"},
    {"1", "FromKilowatthour", "ToWatthour", " 1000"},
    {"1", "FromKilocaloriesMean", "ToCalorieMean", " 999.999999"},
    {"1000", "FromKilocaloriesMean", "ToCalorieMean", " 999999.998743"},
    {"1", "FromErg", "ToJoule", " 0"},
    {"10", "FromErg", "ToJoule", " 0.000001"},
    {"1", "FromErg", "ToElectronvolt", " 624145700600"},
    {"14", "FromErg", "ToElectronvolt", " 8738039808400"},
    {"15", "FromErg", "ToElectronvolt", kOverflow},
    {"0.25", "FromKilowatthour", "ToErg", " 8999999999280"},
    {"1", "FromKilowatthour", "ToErg", kOverflow},
    {"1", "FromQuad", "ToElectronvolt", kOverflow},
    {"1", "FromJoule", "ToErg", " 10000000"},
    // Length
    {"1", "FromMiles", "ToFeet", " 5280"},
    {"2", "FromMiles", "ToFeet", " 10560"},
    {"-2.5", "FromMiles", "ToFeet", "-13200"},
    {"abc", "FromMiles", "ToFeet", " 0"},
    {"", "FromMiles", "ToFeet", " 0"},
    {"12.5.3", "FromMiles", "ToFeet", " 66000"},
    {"7abc", "FromMiles", "ToFeet", " 36960"},
    {"3", "FromFeet", "ToYards", " 1"},
    {"12", "FromInches", "ToFeet", " 1"},
    {"1", "FromYards", "ToHands", " 9"},
    {"1", "FromYards", "ToCubits", " 2"},
    {"1", "FromYards", "ToMicroinches", " 36000000"},
    {"5", "FromYards", "ToHands", " 45"},
    {"1", "FromCubits", "ToHands", " 4.5"},
    {"1", "FromLeagues", "ToMiles", " 3"},
    {"1", "FromMeters", "ToYards", " 1.093613"},
    {"1", "FromLightYears", "ToMiles", " 5878501775132.35"},
    {"2", "FromLightYears", "ToMiles", kOverflow},
    {"1", "FromLightYears", "ToFurlongs", kOverflow},
    {"1", "FromAttometers", "ToLeagues", " 0"},
    {"1.566", "FromAstronomicalUnits", "ToInches", " 9223238818346.46"},
    {"1.567", "FromAstronomicalUnits", "ToInches", kOverflow},
    {"1.569", "FromLightYears", "ToMiles", " 9223369285182.66"},
    {"1.57", "FromLightYears", "ToMiles", kOverflow},
    {"4.707", "FromLightYears", "ToLeagues", " 9223369285182.64"},
    {"4.708", "FromLightYears", "ToLeagues", kOverflow},
    {"1", "FromChainS", "ToLinkS", " 100"},
    {"1", "FromMiles", "ToChainS", " 80"},
    {"1", "FromChainS", "ToFeet", " 66"},
    {"3", "FromLinkS", "ToInches", " 23.76"},
    {"1", "FromChainE", "ToMeters", " 30.48"},
    {"1", "FromLightYears", "ToAstronomicalUnits", " 63239.747314"},
    {"1", "FromAstronomicalUnits", "ToChainE", " 4908066633.85827"},
    {"1", "FromAstronomicalUnits", "ToKilometers", " 149597871"},
    {"2.5", "FromKilometers", "ToChainS", " 124.274238"},
    {"1", "FromCable", "ToChainS", " 10.909091"},
    {"1", "FromMeters", "ToLightYears", " 0"},
    {"0.0001", "FromLightYears", "ToLinkS", " 4702801420105.88"},
    {"0.9", "FromLightYears", "ToKilometers", " 8514478404718.74"},
    {"1", "FromLightYears", "ToLinkS", kOverflow},
    {"1", "FromLightYears", "ToKilometers", kOverflow},
    {"1", "FromAstronomicalUnits", "ToLightYears", " 0.000016"},
    {"1", "FromKilometers", "ToMeters", " 1000"},
    {"1", "FromMarineLeague", "ToMeters", " 5556"},
    {"1", "FromMillimeters", "ToFemtometers", " 1000000000000"},
    {"1", "FromMicrometers", "ToAttometers", " 1000000000000"},
    {"1", "FromCentimeters", "ToFemtometers", kOverflow},
    {"1", "FromYards", "ToMicrometers", " 914400"},
    {"1", "FromYards", "ToFemtometers", kOverflow},
    {"2.5", "FromMeters", "ToMicrometers", " 2500000"},
    {"1", "FromInches", "ToCentimeters", " 2.54"},
    {"1", "FromMiles", "ToKilometers", " 1.609344"},
    {"1", "FromAngstroms", "ToPicometers", " 100"},
    {"0.5", "FromLightYears", "ToKilometers", " 4730265780399.3"},
    {"1", "FromAttometers", "ToMyriameters", " 0"},
    {"0.974", "FromLightYears", "ToKilometers", " 9214557740217.84"},
    {"0.975", "FromLightYears", "ToKilometers", kOverflow},
    {"1", "FromNauticalMiles", "ToFathom", " 1012.685914"},
    {"1", "FromMarineLeague", "ToNauticalMiles", " 3"},
    {"1", "FromCable", "ToFathom", " 120"},
    {"120", "FromFathom", "ToCable", " 1"},
    {"1000", "FromDecameters", "ToCable", " 45.567221"},
    {"100000", "FromDecimeters", "ToCable", " 45.567221"},
    {"10", "FromMiles", "ToNauticalMiles", " 8.689762"},
    {"1", "FromLightYears", "ToNauticalMiles", " 5108278380560.8"},
    {"1.81", "FromLightYears", "ToNauticalMiles", kOverflow},
    {"1.8", "FromLightYears", "ToNauticalMiles", " 9194901085009.44"},
    {"1", "FromLightYears", "ToFathom", kOverflow},
    {"1", "FromLightYears", "ToCable", kOverflow},
    {"0.0017", "FromLightYears", "ToFathom", " 8794238655598"},
    {"0.0018", "FromLightYears", "ToFathom", kOverflow},
    {"0.21", "FromLightYears", "ToCable", " 9052892733703.83"},
    {"0.22", "FromLightYears", "ToCable", kOverflow},
    {"5.41", "FromLightYears", "ToMarineLeague", " 9211928679611.29"},
    {"5.42", "FromLightYears", "ToMarineLeague", kOverflow},
    {"112.75", "FromAstronomicalUnits", "ToFathom", " 9223075216125.33"},
    {"112.76", "FromAstronomicalUnits", "ToFathom", kOverflow},
    {"1", "FromAttometers", "ToMarineLeague", " 0"},
};

// Builds the fixture on frmLength, so choose, host, desktop and cyResult in the tests below act on
// that window's Units menu.
class ConversionTest : public UnitsMenuTest {
protected:
    ConversionTest() : UnitsMenuTest(kWindow) {}
};

} // namespace

// Runs every row of kConversions through convertAfresh, so no row sees the source, text or result
// an earlier row left. The rows also pin down how typed text is read: "abc" and the empty text
// give 0, "12.5.3" gives 12.5 × 5280 = 66000 and "7abc" gives 7 × 5280 = 36960, so only the
// leading number counts. Rows ending in kOverflow mostly come in pairs around the limit, as
// 7116799.99 and 7116800 revolutions to seconds.
TEST_F(ConversionTest, TypedTextSourceTargetShownText)
{
    for (const Conversion& row : kConversions) {
        // Names the failing row in each message, since one test covers all the rows.
        SCOPED_TRACE(std::string(row.typed) + " " + row.source + " " + row.target);
        // cyResult starts at a count of 70000 so that an overflow row can show the result value
        // kept rather than overwritten.
        const auto fresh = convertAfresh(row, {{QStringLiteral("cyResult"), Currency::fromCount(70000)}});

        // Label3 names the target even when the conversion overflows, so this check stands before
        // the branch.
        EXPECT_EQ(fresh->host.label3, measures_test::targetShown(kWindow, row.target));
        // kOverflow is compared as a marker, not as text the window shows.
        if (row.shown == kOverflow) {
            // The target is named, the result value and the result box keep
            // what they had, and the user is told.
            EXPECT_EQ(fresh->host.text2, QStringLiteral(" 7"));
            // The seeded count must come through the failed conversion unchanged.
            EXPECT_EQ(fresh->host.results[QStringLiteral("cyResult")], Currency::fromCount(70000));
            measures_test::expectOverflowMessage(desktop);
        } else {
            // A working row must match the shown text exactly, sign column included: positive
            // results start with a space, negative ones with the minus sign.
            EXPECT_EQ(fresh->host.text2.toStdString(), row.shown);
            // A conversion within range puts up no message at all.
            EXPECT_TRUE(desktop.messages.empty());
        }
    }
}

TEST_F(ConversionTest, ResultValueKeepsFourDecimalsHalvesToEven)
{
    choose(QStringLiteral("FromGrades"));
    host.text1 = QStringLiteral("3200.03125");
    choose(QStringLiteral("ToQuadrants"));
    EXPECT_EQ(cyResult().count(), 32000312);
    // Typing new text and choosing the same target again converts afresh from the source still
    // checked.
    host.text1 = QStringLiteral("3200.09375");
    choose(QStringLiteral("ToQuadrants"));
    EXPECT_EQ(cyResult().count(), 32000938);

    choose(QStringLiteral("FromRadians"));
    host.text1 = QStringLiteral("1");
    // 1 radian times the held 5729.57795130823 keeps 5729.5780, count 57295780, shown as 57.29578
    // with the trailing zero dropped.
    choose(QStringLiteral("ToDegrees"));
    EXPECT_EQ(cyResult().count(), 57295780);
    EXPECT_EQ(host.text2, QStringLiteral(" 57.29578"));

    // Text1 still holds 1 from above, so this is 1 × 101268.591426072, kept as count 1012685914
    // and shown as 1012.685914.
    choose(QStringLiteral("FromNauticalMiles"));
    choose(QStringLiteral("ToFathom"));
    EXPECT_EQ(cyResult().count(), 1012685914);
    EXPECT_EQ(host.text2, QStringLiteral(" 1012.685914"));
}

TEST_F(ConversionTest, TargetConvertsTheTextOfTheMomentFromTheSameSource)
{
    choose(QStringLiteral("FromMiles"));
    host.text1 = QStringLiteral("1");
    choose(QStringLiteral("ToFeet"));
    EXPECT_EQ(host.text2, QStringLiteral(" 5280"));
    // Only the text changes; the source is not chosen again, yet ToFeet now converts 2 miles.
    host.text1 = QStringLiteral("2");
    choose(QStringLiteral("ToFeet"));
    EXPECT_EQ(host.text2, QStringLiteral(" 10560"));
    EXPECT_EQ(host.label2, QStringLiteral("Mile"));
    EXPECT_EQ(host.label3, QStringLiteral("Feet"));
}

// With no source chosen in the target's measure, the target does not convert but shows cyResult
// again, which starts at 0 and shows as " 0".
TEST_F(ConversionTest, WithoutSourceTheTargetShowsTheResultValueAgain)
{
    choose(QStringLiteral("ToMils"));
    EXPECT_EQ(host.label3, QStringLiteral("Mil"));
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));
    EXPECT_EQ(cyResult().count(), 0);

    // Angle writes cyResult; a Length target with no Length source shows it again.
    choose(QStringLiteral("FromDegrees"));
    host.text1 = QStringLiteral("1");
    choose(QStringLiteral("ToMils"));
    EXPECT_EQ(host.text2, QStringLiteral(" 17.777921"));
    // Clearing text2 first proves the next two targets write it themselves rather than leaving the
    // Angle result in place.
    host.text2.clear();
    choose(QStringLiteral("ToMeters"));
    EXPECT_EQ(host.label3, QStringLiteral("Meter"));
    EXPECT_EQ(host.text2, QStringLiteral(" 17.777921"));
    // An Energy target with no Energy source does the same, under its own caption.
    choose(QStringLiteral("ToBritishThermalUnitMean"));
    EXPECT_EQ(host.label3, QStringLiteral("BTU (Mean)"));
    EXPECT_EQ(host.text2, QStringLiteral(" 17.777921"));
}

TEST_F(ConversionTest, MeasuresShareCyResultButEachKeepsItsSource)
{
    // Label2 names the source chosen last in any measure; each target
    // converts from its own measure's checked source.
    choose(QStringLiteral("FromJoule"));
    choose(QStringLiteral("FromKilometers"));
    choose(QStringLiteral("FromDegrees"));
    EXPECT_EQ(host.label2, QStringLiteral("Degree"));
    host.text1 = QStringLiteral("1");
    // 1 joule to erg: Energy converts from FromJoule although FromDegrees was chosen last.
    choose(QStringLiteral("ToErg"));
    EXPECT_EQ(host.text2, QStringLiteral(" 10000000"));
    // Length still converts from FromKilometers: 1 km is 1000 m.
    choose(QStringLiteral("ToMeters"));
    EXPECT_EQ(host.text2, QStringLiteral(" 1000"));
    choose(QStringLiteral("ToRadians"));
    EXPECT_EQ(host.text2, QStringLiteral(" 0.017453"));
    // cyResult now holds the last conversion, the Angle one: 0.017453 shown, count 17453.
    EXPECT_EQ(cyResult().count(), 17453);
    // Choosing targets leaves label2 as it was.
    EXPECT_EQ(host.label2, QStringLiteral("Degree"));
}

// After an overflow, label3 names the target, text2 and cyResult keep the last good result, one
// message is shown, and the next conversion within range works again.
TEST_F(ConversionTest, OverflowLeavesTheStateAndTheNextConversionWorks)
{
    choose(QStringLiteral("FromRevolutions"));
    host.text1 = QStringLiteral("7116799.99");
    choose(QStringLiteral("ToSeconds"));
    EXPECT_EQ(host.text2, QStringLiteral(" 9223372026866.13"));
    // Kept to compare against once the overflow has happened.
    const Currency before = cyResult();

    host.text1 = QStringLiteral("7116800");
    choose(QStringLiteral("ToSeconds"));
    EXPECT_EQ(host.label3, QStringLiteral("Second"));
    EXPECT_EQ(host.text2, QStringLiteral(" 9223372026866.13"));
    EXPECT_EQ(cyResult(), before);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, platform::errorText(platform::kErrOverflow));

    host.text1 = QStringLiteral("1");
    choose(QStringLiteral("ToSeconds"));
    EXPECT_EQ(host.text2, QStringLiteral(" 1295999.893186"));
    // Negative products meet the lower limit the same way.
    host.text1 = QStringLiteral("-7116800");
    // The negative overflow leaves text2 at the previous good result and adds a second message.
    choose(QStringLiteral("ToSeconds"));
    EXPECT_EQ(host.text2, QStringLiteral(" 1295999.893186"));
    EXPECT_EQ(desktop.messages.size(), 2u);
}

// A typed number of 401 digits must end in the overflow message with text2 kept, not in a crash.
TEST_F(ConversionTest, HugeTypedNumbersAreOverflowsNotCrashes)
{
    choose(QStringLiteral("FromAttometers"));
    host.text1 = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    // Sets text2 beforehand so that keeping it is visible.
    host.text2 = QStringLiteral(" 3");
    choose(QStringLiteral("ToMyriameters"));
    EXPECT_EQ(host.text2, QStringLiteral(" 3"));
    EXPECT_EQ(desktop.messages.size(), 1u);

    // A tiny product stores 0 and shows " 0".
    host.text1 = QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1");
    // Same FromAttometers source as above; only the shown text is checked here.
    choose(QStringLiteral("ToMeters"));
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));
}
