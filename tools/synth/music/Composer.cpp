/*
 * Composes a piece as five tracks of notes timed in beats. Two eight-bar melodies are drawn first
 * from the seeded generator, as scale indices; they are then turned into midi notes and laid over
 * an accompaniment worked out bar by bar from the chords. The number and order of random draws
 * decide the melody, so adding or moving one alters what follows. A scale index counts steps from
 * the tonic, 7 to the octave, and may go below zero.
 */
#include "tools/synth/music/Composer.h"

#include <utility>

namespace synth {

namespace {

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

// Rounds down where plain division rounds towards zero, so that indices below the tonic land in
// the octave beneath: -1 over 7 gives -7 / 7 = -1, and Mod then gives 6. Holds for positive b.
int FloorDiv(int a, int b) {
    return (a >= 0 ? a : a - b + 1) / b;
}
int Mod(int a, int b) {
    return a - FloorDiv(a, b) * b;
}

enum TrackSlot : std::size_t { kLead, kCounter, kPad, kBass, kShaker, kSlots };

constexpr int kIntroBars = 2;
constexpr int kSectionBars = 8;
constexpr int kCodaBars = 3;
constexpr int kTotalBars = kIntroBars + 3 * kSectionBars + kCodaBars;

} // namespace

Composer::Composer(const PieceStyle& style) : m_Style(style), m_Rng(style.seed) {}

double Composer::TotalBeats() const {
    return kTotalBars * kBeatsPerBar;
}

// In major with base 60, index 9 is 60 + 12 + 4 = 76 and index -1 is 60 - 12 + 11 = 59.
int Composer::Midi(int scaleIndex, int baseMidi) const {
    const auto& scale = m_Style.minor ? kMinor : kMajor;
    return baseMidi + 12 * FloorDiv(scaleIndex, 7) + scale[Mod(scaleIndex, 7)];
}

// Degrees 0 to 3 fall to the tonic below, 4 to 6 rise to the next: index 3 gives 0, index 5 gives
// 7.
int Composer::NearestTonic(int scaleIndex) {
    const int degree = Mod(scaleIndex, 7);
    return scaleIndex - degree + (degree > 3 ? 7 : 0);
}

int Composer::BassBase() const {
    int base = m_Style.tonic - 24;
    // Tonic 60 starts at 36 and stays; tonic 55 starts at 31 and becomes 43.
    while (base < 33) {
        base += 12;
    }
    return base;
}

bool Composer::IsChordTone(int scaleIndex, int chord) const {
    const int r = Mod(scaleIndex - chord, 7);
    return r == 0 || r == 2 || r == 4;
}

int Composer::NearestChordTone(int from, int chord) {
    // Searches outwards, drawing at each distance which side is tried first, so ties do not always
    // go the same way. The draw happens even at distance 0, where both sides are the same note.
    // With no chord tone in range, from comes back unchanged.
    for (int dist = 0; dist < 7; ++dist) {
        const bool upFirst = m_Rng.Below(2) == 0;
        for (int side = 0; side < 2; ++side) {
            const int candidate = from + ((side == 0) == upFirst ? dist : -dist);
            if (candidate >= m_MelodyLow && candidate <= m_MelodyHigh && IsChordTone(candidate, chord)) {
                return candidate;
            }
        }
    }
    return from;
}

int Composer::Step(int from) {
    // Mostly steps, some skips, the odd repeat: what a hummable line is made of.
    constexpr std::array<std::pair<int, int>, 7> kMoves{
        {{-1, 30}, {1, 30}, {-2, 12}, {2, 12}, {0, 10}, {-3, 3}, {3, 3}}};
    // The weights add up to 100, so the roll always lands on a move: 45 passes the first 30,
    // leaves 15 and picks +1.
    int roll = m_Rng.Below(100);
    int move = 0;
    for (const auto& [delta, weight] : kMoves) {
        if (roll < weight) {
            move = delta;
            break;
        }
        roll -= weight;
    }
    // A move out of range is mirrored: from 0, -2 becomes +2. That lands in range as long as from
    // is in range, since the largest move is 3 and the range spans 0 to 9.
    const int next = from + move;
    return next < m_MelodyLow || next > m_MelodyHigh ? from - move : next;
}

std::vector<int> Composer::RandomRhythm() {
    // Note lengths in eighths. Each row must add up to kEighthsPerBar, or a bar would leave a gap
    // or run into the next.
    static const std::vector<std::vector<int>> kRhythms{{2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 2, 2},
                                                        {4, 2, 2},    {2, 2, 4},    {1, 1, 2, 4},
                                                        {3, 1, 4},    {2, 4, 2}};
    return kRhythms[static_cast<std::size_t>(m_Rng.Below(static_cast<int>(kRhythms.size())))];
}

std::vector<Composer::Tone> Composer::Phrase(const std::array<int, 8>& chords, bool endOnTonic) {
    const std::vector<int> first = RandomRhythm();
    const std::vector<int> second = RandomRhythm();
    // Bars 3 and 4 answer the opening motif; bar 7 recalls its rhythm; bar 8 cadences.
    const std::array<std::vector<int>, 8> rhythms{first,          second,         first, second,
                                                  RandomRhythm(), RandomRhythm(), first, {2, 2, 4}};
    std::vector<Tone> tones;
    std::size_t motifLength = first.size() + second.size();
    int shift = 0;
    int prev = 4;
    for (int bar = 0; bar < 8; ++bar) {
        int eighth = 0;
        for (std::size_t k = 0; k < rhythms[bar].size(); ++k) {
            const int length = rhythms[bar][k];
            const bool strong = eighth == 0 || eighth == 4;
            const bool last = bar == 7 && k + 1 == rhythms[bar].size();
            int index = 0;
            // The motif moves with the chord, then to the nearest chord tone: a first note of 4
            // over chord 0, answered over chord 3, aims at 7, which belongs to that chord, so
            // shift is 3. The next bar keeps this shift.
            if (bar == 2 && k == 0) {
                shift = NearestChordTone(tones[0].index + chords[2] - chords[0], chords[2]) - tones[0].index;
            }
            if (bar == 2 || bar == 3) {
                const std::size_t motifAt = (bar == 2 ? 0 : first.size()) + k;
                index = tones[motifAt % motifLength].index + shift;
                // Folding by octaves keeps the scale degree: 10 becomes 3. The range must span at
                // least seven indices, or a note could end up outside it.
                while (index > m_MelodyHigh) {
                    index -= 7;
                }
                while (index < m_MelodyLow) {
                    index += 7;
                }
            } else if (last && endOnTonic) {
                index = NearestTonic(prev);
            } else if (strong || last) {
                // On the first and third beats the random step is pulled onto the chord; notes in
                // between move freely along the scale.
                index = NearestChordTone(Step(prev), chords[bar]);
            } else {
                index = Step(prev);
            }
            tones.push_back({index, bar * kEighthsPerBar + eighth, length});
            prev = index;
            eighth += length;
        }
    }
    return tones;
}

void Composer::PlacePhrase(const std::vector<Tone>& tones, int firstBar, double velocity, Track& lead) const {
    for (const Tone& t : tones) {
        const double accent = t.eighth % 4 == 0 ? 1.0 : 0.82;
        lead.notes.push_back({(firstBar * kEighthsPerBar + t.eighth) / 2.0, t.length / 2.0,
                              Midi(t.index, m_Style.tonic + 12), velocity * accent});
    }
}

void Composer::Accompany(int bar, int chord, bool busy, bool shaker, std::vector<Track>& tracks) const {
    const double beat0 = bar * kBeatsPerBar;
    const int tonic = m_Style.tonic;
    for (int third = 0; third < 3; ++third) {
        // Folds each chord note into tonic - 5 to tonic + 7, so that chords stay close together:
        // over tonic 60 in major, chord 4 gives 67, 71, 74 and sounds as 67, 59, 62.
        int m = Midi(chord + 2 * third, tonic);
        while (m > tonic + 7) {
            m -= 12;
        }
        while (m < tonic - 5) {
            m += 12;
        }
        tracks[kPad].notes.push_back({beat0, 4.0, m, 1.0});
    }

    const int bassBase = BassBase();
    int root = Midi(chord, bassBase);
    if (root > bassBase + 7 && root - 12 >= 28) {
        root -= 12;
    }
    // Measured along the scale, so the notes stay in key: in major it is 7 semitones for chord 0
    // but 6 for chord 6.
    const int fifth = root + Midi(chord + 4, 0) - Midi(chord, 0);
    auto& bass = tracks[kBass].notes;
    switch (m_Style.bassPattern) {
    case 1:
        bass.push_back({beat0, 1.4, root, 1.0});
        bass.push_back({beat0 + 1.5, 0.45, root, 0.7});
        bass.push_back({beat0 + 2.0, 1.4, fifth, 0.9});
        bass.push_back({beat0 + 3.5, 0.45, root + 12, 0.6});
        break;
    case 2:
        bass.push_back({beat0, 1.9, root, 1.0});
        bass.push_back({beat0 + 2.0, 1.9, fifth, 0.85});
        break;
    default:
        bass.push_back({beat0, 2.5, root, 1.0});
        bass.push_back({beat0 + 3.0, 0.9, fifth, 0.75});
        break;
    }

    // One shift for the whole figure keeps its shape: over tonic 60 in major, chord 4 starts at
    // 67, above 65, and drops to 55.
    const int octave = Midi(chord, tonic) > tonic + 5 ? -12 : 0;
    auto& counter = tracks[kCounter].notes;
    if (busy) {
        constexpr std::array<int, 8> kUpDown{0, 2, 4, 7, 9, 7, 4, 2};
        for (int i = 0; i < 8; ++i) {
            counter.push_back(
                {beat0 + i * 0.5, 0.5, Midi(chord + kUpDown[i], tonic) + octave, i % 2 ? 0.7 : 1.0});
        }
    } else {
        constexpr std::array<int, 4> kRise{0, 2, 4, 2};
        for (int i = 0; i < 4; ++i) {
            counter.push_back({beat0 + i, 1.0, Midi(chord + kRise[i], tonic) + octave, i == 0 ? 1.0 : 0.75});
        }
    }
    if (shaker) {
        for (int i = 0; i < 4; ++i) {
            // Midi 0 is a filler, as the shaker's noise has no pitch.
            tracks[kShaker].notes.push_back({beat0 + i + 0.5, 0.25, 0, i % 2 ? 0.7 : 1.0});
        }
    }
}

std::vector<Track> Composer::Compose() {
    std::vector<Track> tracks(kSlots);
    tracks[kLead] = {m_Style.lead, 0.42, {}};
    tracks[kCounter] = {m_Style.counter, 0.15, {}};
    tracks[kPad] = {Instrument::Pad, 0.05, {}};
    tracks[kBass] = {Instrument::Bass, 0.3, {}};
    tracks[kShaker] = {Instrument::Shaker, 0.07, {}};

    // The verse must be drawn before the bridge to keep the same tune for a seed. It is written
    // once and placed twice, so its return has the same notes.
    const std::vector<Tone> verse = Phrase(m_Style.verse, false);
    const std::vector<Tone> bridge = Phrase(m_Style.bridge, false);

    // The shaker joins at the bridge; when the verse returns the counter line runs in eighths.
    const bool shaker = m_Style.shaker;
    int bar = 0;
    for (int i = 0; i < kIntroBars; ++i, ++bar) {
        Accompany(bar, m_Style.verse[i], false, false, tracks);
    }
    // Place the melody before the loop, which moves bar on: the sections start at bars 2, 10 and
    // 18, and the coda at 26.
    PlacePhrase(verse, bar, 1.0, tracks[kLead]);
    for (int i = 0; i < kSectionBars; ++i, ++bar) {
        Accompany(bar, m_Style.verse[i], false, false, tracks);
    }
    PlacePhrase(bridge, bar, 0.9, tracks[kLead]);
    for (int i = 0; i < kSectionBars; ++i, ++bar) {
        Accompany(bar, m_Style.bridge[i], false, shaker, tracks);
    }
    PlacePhrase(verse, bar, 1.0, tracks[kLead]);
    for (int i = 0; i < kSectionBars; ++i, ++bar) {
        Accompany(bar, m_Style.verse[i], true, shaker, tracks);
    }

    // Coda: the line comes home to the tonic and the band holds the chord while it rings out.
    const double coda = bar * kBeatsPerBar;
    tracks[kLead].notes.push_back(
        {coda, 8.0, Midi(NearestTonic(verse.back().index), m_Style.tonic + 12), 0.9});
    for (int third = 0; third < 3; ++third) {
        int m = Midi(2 * third, m_Style.tonic);
        if (m > m_Style.tonic + 7) {
            m -= 12;
        }
        // The last coda notes end 10 beats in, within the 12 that kCodaBars adds to TotalBeats().
        tracks[kPad].notes.push_back({coda, 10.0, m, 1.0});
    }
    tracks[kBass].notes.push_back({coda, 9.0, BassBase(), 1.0});
    constexpr std::array<int, 7> kFinalRise{0, 2, 4, 7, 9, 11, 14};
    for (std::size_t i = 0; i < kFinalRise.size(); ++i) {
        const double length = i + 1 == kFinalRise.size() ? 4.0 : 0.5;
        tracks[kCounter].notes.push_back({coda + 0.5 * i, length, Midi(kFinalRise[i], m_Style.tonic), 0.85});
    }
    // One more soft tonic over the fading chord, so the ending is heard as an ending.
    tracks[kCounter].notes.push_back({coda + 8.0, 2.0, Midi(7, m_Style.tonic), 0.6});
    return tracks;
}

} // namespace synth
