// SPDX-License-Identifier: Apache-2.0
// Tables of endpoints whose names were chosen, through the name index's own hash, against seeds
// that do not depend on the names: the search's seeds (index_search.h) drawn from FixedSeeds'
// digest in place of the digest of the table's own rows. craft_against_seeds.cpp prints their
// rows. Under FixedSeeds each table beats the seeds that its comment names, and Unbuildable beats
// every seed; under the table's own digest, as the library searches, each builds, since every
// name chosen changes the digest that the seeds are drawn from. They beat FixedSeeds' seeds only
// while the hash and the search stay as they are: where either changes, run the program again.
// The last table, FallbackAt128, is chosen against the table's own seeds without buckets
// instead, by trying one row's token in turn; the program prints that token too.
#ifndef VESKMAPPER_TESTS_SUPPORT_CRAFTED_TABLES_H_
#define VESKMAPPER_TESTS_SUPPORT_CRAFTED_TABLES_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "endpoint_table.h"
#include "generated_tables.h"
#include "index_search.h"

namespace generated {

// Seeds that do not depend on the names: the search's, drawn from this digest in place of the
// digest of a table's own rows. The tables below were chosen against them.
struct FixedSeeds {
  // The value stands in for a digest computed from rows, so the seeds drawn from it are known
  // before a name is picked. The generator binds kFixedSeeds to this member and passes it both to
  // seeded, for the coefficients, and to candidate_multiplier, for the bucket multipliers. Another
  // value here would give other seeds, and the names in kAgainstFlatSeeds, kAgainstSeeds256,
  // kAgainstSeeds512 and kUnbuildable would no longer be the ones chosen against them, so a change
  // of the digest calls for printing those four arrays anew.
  static constexpr vesk_mapper::index_search::Digest kDigest{0, 0};
};

// Eleven names chosen against the 32 seeds that the index tries without buckets, under
// FixedSeeds, appended to the shipped rows: for each seed under which the rows so far still had
// homes of their own in 256 slots, the 32 rows' number without buckets, the first name of the form
// "speaker_protected_feedback_<token>_rx" (or "_tx") whose home under that seed is some row's.
// A name adds homes and takes none away, so under FixedSeeds all 32 seeds fail, and the 32 rows,
// few enough to be tried without buckets, get buckets (seed 0 places them). Under the table's
// own digest they build without buckets. Each name has a last word of its own, so the chosen word
// stays the shipped rows' one, at offset 2.
inline constexpr vesk_mapper::vesk_mapper_entry kAgainstFlatSeeds[] = {
    {"speaker_protected_feedback_aaac_tx", 101}, {"speaker_protected_feedback_aaad_rx", 102},
    {"speaker_protected_feedback_aaag_tx", 103}, {"speaker_protected_feedback_aaau_rx", 104},
    {"speaker_protected_feedback_aaaw_rx", 105}, {"speaker_protected_feedback_aaa2_tx", 106},
    {"speaker_protected_feedback_aaa7_rx", 107}, {"speaker_protected_feedback_aaba_rx", 108},
    {"speaker_protected_feedback_aabe_rx", 109}, {"speaker_protected_feedback_aabj_tx", 110},
    {"speaker_protected_feedback_aabl_rx", 111},
};
// Row n of the joined table, the function from which Table takes its rows: the shipped rows keep
// their places and the eleven chosen ones follow. That is the order in which against_flat_seeds_in
// builds its own list, starting from the shipped rows and pushing one name for each seed that
// still placed them. The chosen names depend on the shipped rows as well as on the seeds: a
// shipped row changed or removed can undo a collision that had defeated a seed without any added
// name, so the array has to be printed again after such a change.
constexpr vesk_mapper::vesk_mapper_entry shipped_then_against_flat_seeds(std::size_t n) {
  // Taken from the array and not written as a number, so the boundary moves with the shipped rows.
  // The index sequence of the table uses the same two sizes, which keeps the two in step: 32 rows
  // less the 11 added leaves 21, so the shipped rows are n = 0 to 20. A different total can also
  // change the number of slots, and the generator keeps its names only where that number agrees
  // with the one that it searched in.
  constexpr std::size_t kShipped = std::size(kShippedRows);
  // At n = 20 this gives the last shipped row, at n = 21 kAgainstFlatSeeds[0] with id 101, and at
  // n = 31 kAgainstFlatSeeds[10] with id 111. An n of 32 or more would read past the second array,
  // which a constant expression refuses to compile. The ids from 101 come from the first id that
  // the generator gives print_rows for this array.
  return n < kShipped ? kShippedRows[n] : kAgainstFlatSeeds[n - kShipped];
}
using ShippedThenAgainstFlatSeeds =
    Table<shipped_then_against_flat_seeds,
          std::make_index_sequence<std::size(kShippedRows) + std::size(kAgainstFlatSeeds)>>;

// 256 names chosen against the bucketed seeds 0 to 2 under FixedSeeds: the first names of the
// form "speaker_protected_feedback_<token>_rx" (or "_tx") that fall in bucket 0 under at least
// two of those seeds. Each of the three puts 169 to 174 rows in bucket 0, which none of its 256
// candidate multipliers places even in the empty table, so under FixedSeeds the search goes on
// to seed 3, which places them. Under the table's own digest they build at seed 0. Every name
// has a last word of its own, so the index chooses no word: a key is the last word alone.
inline constexpr vesk_mapper::vesk_mapper_entry kAgainstSeeds256[] = {
    {"speaker_protected_feedback_aahy_tx", 0},   {"speaker_protected_feedback_aa8o_tx", 1},
    {"speaker_protected_feedback_ab2y_rx", 2},   {"speaker_protected_feedback_adwj_tx", 3},
    {"speaker_protected_feedback_aeak_tx", 4},   {"speaker_protected_feedback_aebj_tx", 5},
    {"speaker_protected_feedback_ae2f_tx", 6},   {"speaker_protected_feedback_afks_tx", 7},
    {"speaker_protected_feedback_af9k_tx", 8},   {"speaker_protected_feedback_ag9a_rx", 9},
    {"speaker_protected_feedback_ahgg_rx", 10},  {"speaker_protected_feedback_ahzt_rx", 11},
    {"speaker_protected_feedback_ah2y_tx", 12},  {"speaker_protected_feedback_ah4c_rx", 13},
    {"speaker_protected_feedback_aiiz_rx", 14},  {"speaker_protected_feedback_ais0_rx", 15},
    {"speaker_protected_feedback_aiwt_tx", 16},  {"speaker_protected_feedback_ai8q_rx", 17},
    {"speaker_protected_feedback_aja7_rx", 18},  {"speaker_protected_feedback_ajc5_rx", 19},
    {"speaker_protected_feedback_aj2p_tx", 20},  {"speaker_protected_feedback_akn2_tx", 21},
    {"speaker_protected_feedback_alux_tx", 22},  {"speaker_protected_feedback_alv7_tx", 23},
    {"speaker_protected_feedback_al4f_rx", 24},  {"speaker_protected_feedback_al9k_rx", 25},
    {"speaker_protected_feedback_ambl_rx", 26},  {"speaker_protected_feedback_am3u_tx", 27},
    {"speaker_protected_feedback_anku_rx", 28},  {"speaker_protected_feedback_anrn_rx", 29},
    {"speaker_protected_feedback_aoat_rx", 30},  {"speaker_protected_feedback_aod1_rx", 31},
    {"speaker_protected_feedback_aos0_tx", 32},  {"speaker_protected_feedback_ao2z_tx", 33},
    {"speaker_protected_feedback_apyt_rx", 34},  {"speaker_protected_feedback_aq4p_rx", 35},
    {"speaker_protected_feedback_arbv_rx", 36},  {"speaker_protected_feedback_arp2_rx", 37},
    {"speaker_protected_feedback_asya_tx", 38},  {"speaker_protected_feedback_atjh_rx", 39},
    {"speaker_protected_feedback_atuz_rx", 40},  {"speaker_protected_feedback_aubc_tx", 41},
    {"speaker_protected_feedback_aud1_tx", 42},  {"speaker_protected_feedback_au3w_rx", 43},
    {"speaker_protected_feedback_au8c_tx", 44},  {"speaker_protected_feedback_avmz_tx", 45},
    {"speaker_protected_feedback_av4z_rx", 46},  {"speaker_protected_feedback_awe7_tx", 47},
    {"speaker_protected_feedback_axyk_tx", 48},  {"speaker_protected_feedback_aykd_rx", 49},
    {"speaker_protected_feedback_aywf_tx", 50},  {"speaker_protected_feedback_azbm_tx", 51},
    {"speaker_protected_feedback_azfl_tx", 52},  {"speaker_protected_feedback_azuz_tx", 53},
    {"speaker_protected_feedback_a0hi_tx", 54},  {"speaker_protected_feedback_a01u_rx", 55},
    {"speaker_protected_feedback_a19k_tx", 56},  {"speaker_protected_feedback_a2gq_tx", 57},
    {"speaker_protected_feedback_a3mi_rx", 58},  {"speaker_protected_feedback_a4nl_rx", 59},
    {"speaker_protected_feedback_a4px_rx", 60},  {"speaker_protected_feedback_a4vr_rx", 61},
    {"speaker_protected_feedback_a5h5_rx", 62},  {"speaker_protected_feedback_a54o_rx", 63},
    {"speaker_protected_feedback_a660_tx", 64},  {"speaker_protected_feedback_a69u_tx", 65},
    {"speaker_protected_feedback_a7u7_tx", 66},  {"speaker_protected_feedback_a7zd_rx", 67},
    {"speaker_protected_feedback_a8ij_rx", 68},  {"speaker_protected_feedback_a858_tx", 69},
    {"speaker_protected_feedback_a9mi_tx", 70},  {"speaker_protected_feedback_a9wn_rx", 71},
    {"speaker_protected_feedback_a9yl_rx", 72},  {"speaker_protected_feedback_badz_rx", 73},
    {"speaker_protected_feedback_bar6_rx", 74},  {"speaker_protected_feedback_ba3t_tx", 75},
    {"speaker_protected_feedback_ba8y_tx", 76},  {"speaker_protected_feedback_bbaz_tx", 77},
    {"speaker_protected_feedback_bbo6_tx", 78},  {"speaker_protected_feedback_bbs9_rx", 79},
    {"speaker_protected_feedback_bbwu_rx", 80},  {"speaker_protected_feedback_bb1d_rx", 81},
    {"speaker_protected_feedback_bco2_rx", 82},  {"speaker_protected_feedback_bcqa_tx", 83},
    {"speaker_protected_feedback_bc16_rx", 84},  {"speaker_protected_feedback_bdaf_tx", 85},
    {"speaker_protected_feedback_bd0l_rx", 86},  {"speaker_protected_feedback_bd4v_tx", 87},
    {"speaker_protected_feedback_be8g_tx", 88},  {"speaker_protected_feedback_bfkb_rx", 89},
    {"speaker_protected_feedback_bfpg_rx", 90},  {"speaker_protected_feedback_bghb_tx", 91},
    {"speaker_protected_feedback_bhoo_rx", 92},  {"speaker_protected_feedback_bibb_tx", 93},
    {"speaker_protected_feedback_bik6_tx", 94},  {"speaker_protected_feedback_bj17_rx", 95},
    {"speaker_protected_feedback_bj9c_tx", 96},  {"speaker_protected_feedback_bkkl_rx", 97},
    {"speaker_protected_feedback_bkqc_rx", 98},  {"speaker_protected_feedback_blah_rx", 99},
    {"speaker_protected_feedback_blha_rx", 100}, {"speaker_protected_feedback_blhl_tx", 101},
    {"speaker_protected_feedback_bm8i_rx", 102}, {"speaker_protected_feedback_bnks_tx", 103},
    {"speaker_protected_feedback_boc0_tx", 104}, {"speaker_protected_feedback_bo5d_tx", 105},
    {"speaker_protected_feedback_bpkv_rx", 106}, {"speaker_protected_feedback_bpy2_rx", 107},
    {"speaker_protected_feedback_bqbd_rx", 108}, {"speaker_protected_feedback_bqhv_tx", 109},
    {"speaker_protected_feedback_bqv2_tx", 110}, {"speaker_protected_feedback_brb4_rx", 111},
    {"speaker_protected_feedback_brkm_rx", 112}, {"speaker_protected_feedback_br9e_rx", 113},
    {"speaker_protected_feedback_bstg_tx", 114}, {"speaker_protected_feedback_btcm_tx", 115},
    {"speaker_protected_feedback_bt2s_rx", 116}, {"speaker_protected_feedback_bt50_rx", 117},
    {"speaker_protected_feedback_bwbd_tx", 118}, {"speaker_protected_feedback_bw18_tx", 119},
    {"speaker_protected_feedback_bw6e_rx", 120}, {"speaker_protected_feedback_bxkm_tx", 121},
    {"speaker_protected_feedback_bxt3_rx", 122}, {"speaker_protected_feedback_bxur_rx", 123},
    {"speaker_protected_feedback_bx9e_tx", 124}, {"speaker_protected_feedback_byc9_rx", 125},
    {"speaker_protected_feedback_byew_rx", 126}, {"speaker_protected_feedback_by3o_rx", 127},
    {"speaker_protected_feedback_by5m_rx", 128}, {"speaker_protected_feedback_bzmc_rx", 129},
    {"speaker_protected_feedback_bzm2_tx", 130}, {"speaker_protected_feedback_bzrh_rx", 131},
    {"speaker_protected_feedback_bz14_tx", 132}, {"speaker_protected_feedback_b031_tx", 133},
    {"speaker_protected_feedback_b1we_rx", 134}, {"speaker_protected_feedback_b182_rx", 135},
    {"speaker_protected_feedback_b2rg_rx", 136}, {"speaker_protected_feedback_b2ww_rx", 137},
    {"speaker_protected_feedback_b3tl_tx", 138}, {"speaker_protected_feedback_b4o7_tx", 139},
    {"speaker_protected_feedback_b4r4_tx", 140}, {"speaker_protected_feedback_b53n_tx", 141},
    {"speaker_protected_feedback_b6nk_rx", 142}, {"speaker_protected_feedback_b7ma_rx", 143},
    {"speaker_protected_feedback_b7rq_rx", 144}, {"speaker_protected_feedback_b8oq_tx", 145},
    {"speaker_protected_feedback_b8ww_tx", 146}, {"speaker_protected_feedback_b94g_rx", 147},
    {"speaker_protected_feedback_cbbk_tx", 148}, {"speaker_protected_feedback_cbqu_rx", 149},
    {"speaker_protected_feedback_cby1_tx", 150}, {"speaker_protected_feedback_cch7_tx", 151},
    {"speaker_protected_feedback_cckt_tx", 152}, {"speaker_protected_feedback_cc9l_tx", 153},
    {"speaker_protected_feedback_cdh3_rx", 154}, {"speaker_protected_feedback_ceaq_rx", 155},
    {"speaker_protected_feedback_cedn_rx", 156}, {"speaker_protected_feedback_ceqb_tx", 157},
    {"speaker_protected_feedback_cfeb_rx", 158}, {"speaker_protected_feedback_cfs1_rx", 159},
    {"speaker_protected_feedback_cf8r_rx", 160}, {"speaker_protected_feedback_cgyn_tx", 161},
    {"speaker_protected_feedback_ch52_rx", 162}, {"speaker_protected_feedback_cic8_rx", 163},
    {"speaker_protected_feedback_ci77_tx", 164}, {"speaker_protected_feedback_cjbm_rx", 165},
    {"speaker_protected_feedback_cjql_tx", 166}, {"speaker_protected_feedback_cjz2_rx", 167},
    {"speaker_protected_feedback_cj3v_tx", 168}, {"speaker_protected_feedback_ckkv_rx", 169},
    {"speaker_protected_feedback_ck9n_rx", 170}, {"speaker_protected_feedback_cld2_rx", 171},
    {"speaker_protected_feedback_clpt_tx", 172}, {"speaker_protected_feedback_clsb_rx", 173},
    {"speaker_protected_feedback_cls1_tx", 174}, {"speaker_protected_feedback_cnai_rx", 175},
    {"speaker_protected_feedback_colq_tx", 176}, {"speaker_protected_feedback_coqv_tx", 177},
    {"speaker_protected_feedback_cpif_tx", 178}, {"speaker_protected_feedback_cqsl_rx", 179},
    {"speaker_protected_feedback_cqyw_rx", 180}, {"speaker_protected_feedback_cq8a_rx", 181},
    {"speaker_protected_feedback_crd2_tx", 182}, {"speaker_protected_feedback_crhn_tx", 183},
    {"speaker_protected_feedback_crn7_rx", 184}, {"speaker_protected_feedback_crq4_rx", 185},
    {"speaker_protected_feedback_cr3x_rx", 186}, {"speaker_protected_feedback_cui2_rx", 187},
    {"speaker_protected_feedback_cvke_rx", 188}, {"speaker_protected_feedback_cvsv_rx", 189},
    {"speaker_protected_feedback_cxj4_rx", 190}, {"speaker_protected_feedback_cxn7_tx", 191},
    {"speaker_protected_feedback_cx3x_tx", 192}, {"speaker_protected_feedback_cysc_tx", 193},
    {"speaker_protected_feedback_czio_rx", 194}, {"speaker_protected_feedback_c0ce_tx", 195},
    {"speaker_protected_feedback_c0kl_rx", 196}, {"speaker_protected_feedback_c0mj_rx", 197},
    {"speaker_protected_feedback_c0o8_rx", 198}, {"speaker_protected_feedback_c1xg_tx", 199},
    {"speaker_protected_feedback_c19g_tx", 200}, {"speaker_protected_feedback_c2w5_tx", 201},
    {"speaker_protected_feedback_c24p_rx", 202}, {"speaker_protected_feedback_c3ai_tx", 203},
    {"speaker_protected_feedback_c38o_tx", 204}, {"speaker_protected_feedback_c5da_tx", 205},
    {"speaker_protected_feedback_c5hd_rx", 206}, {"speaker_protected_feedback_c6cf_rx", 207},
    {"speaker_protected_feedback_c6mj_tx", 208}, {"speaker_protected_feedback_c6wo_rx", 209},
    {"speaker_protected_feedback_c6xq_tx", 210}, {"speaker_protected_feedback_c7gt_rx", 211},
    {"speaker_protected_feedback_c7wr_tx", 212}, {"speaker_protected_feedback_c71a_tx", 213},
    {"speaker_protected_feedback_c73m_tx", 214}, {"speaker_protected_feedback_c8as_tx", 215},
    {"speaker_protected_feedback_c8fx_tx", 216}, {"speaker_protected_feedback_c84p_tx", 217},
    {"speaker_protected_feedback_c90i_tx", 218}, {"speaker_protected_feedback_daly_tx", 219},
    {"speaker_protected_feedback_dam8_tx", 220}, {"speaker_protected_feedback_darp_tx", 221},
    {"speaker_protected_feedback_dawu_tx", 222}, {"speaker_protected_feedback_ddt6_rx", 223},
    {"speaker_protected_feedback_deuz_rx", 224}, {"speaker_protected_feedback_dfmu_tx", 225},
    {"speaker_protected_feedback_dfrz_tx", 226}, {"speaker_protected_feedback_df0v_rx", 227},
    {"speaker_protected_feedback_dge2_tx", 228}, {"speaker_protected_feedback_dgl8_rx", 229},
    {"speaker_protected_feedback_dhi8_tx", 230}, {"speaker_protected_feedback_dhqd_rx", 231},
    {"speaker_protected_feedback_diwa_tx", 232}, {"speaker_protected_feedback_djfg_tx", 233},
    {"speaker_protected_feedback_dj8j_rx", 234}, {"speaker_protected_feedback_dkyb_tx", 235},
    {"speaker_protected_feedback_dled_rx", 236}, {"speaker_protected_feedback_dleo_tx", 237},
    {"speaker_protected_feedback_dmbd_tx", 238}, {"speaker_protected_feedback_dnbe_rx", 239},
    {"speaker_protected_feedback_dnqd_tx", 240}, {"speaker_protected_feedback_dof3_rx", 241},
    {"speaker_protected_feedback_dokn_rx", 242}, {"speaker_protected_feedback_do8g_rx", 243},
    {"speaker_protected_feedback_do9f_rx", 244}, {"speaker_protected_feedback_dpyl_tx", 245},
    {"speaker_protected_feedback_dp7h_rx", 246}, {"speaker_protected_feedback_dqen_rx", 247},
    {"speaker_protected_feedback_dq4h_tx", 248}, {"speaker_protected_feedback_drbn_tx", 249},
    {"speaker_protected_feedback_dr36_tx", 250}, {"speaker_protected_feedback_dswj_rx", 251},
    {"speaker_protected_feedback_dtbe_tx", 252}, {"speaker_protected_feedback_dtfp_rx", 253},
    {"speaker_protected_feedback_dtlj_rx", 254}, {"speaker_protected_feedback_dukn_tx", 255},
};
// Gives the array a type of its own, for templates that take a table as a type, as the generator's
// IndexFor<generated::ShippedRows> does. The size of bucket 0 follows from how the names were
// picked: 256 names, each in bucket 0 under at least two of three seeds, make at least 512
// memberships, or about 171 a seed. Removing rows lowers those counts and can let one of the three
// seeds place its bucket, so the table is to be kept whole.
struct AgainstSeeds256 {
  // A reference to const, so the type keeps the array's bound of 256 and std::size and range-for
  // work on it; plain auto would decay to a pointer and lose the count. Nothing is copied: the
  // rows stay in the one inline array, whose static storage is also what lets a constexpr
  // reference bind to it. Ids were printed from 0, so rows[i] has id i.
  static constexpr const auto& rows = kAgainstSeeds256;
};

// 512 names chosen in the same way against the bucketed seeds 0 to 3 under FixedSeeds: each
// falls in bucket 0 under at least two of them, whose bucket 0 then holds 252 to 265 rows, more
// than any of the seed's candidate multipliers places in 2048 slots, so under FixedSeeds the
// search goes on to seed 4, which places them. Under the table's own digest they build at
// seed 0.
inline constexpr vesk_mapper::vesk_mapper_entry kAgainstSeeds512[] = {
    {"speaker_protected_feedback_ab2y_rx", 0},   {"speaker_protected_feedback_ac92_rx", 1},
    {"speaker_protected_feedback_ad6s_tx", 2},   {"speaker_protected_feedback_aeej_tx", 3},
    {"speaker_protected_feedback_agfd_rx", 4},   {"speaker_protected_feedback_ag9a_rx", 5},
    {"speaker_protected_feedback_ahgg_rx", 6},   {"speaker_protected_feedback_ais0_rx", 7},
    {"speaker_protected_feedback_ai8q_rx", 8},   {"speaker_protected_feedback_ajr4_tx", 9},
    {"speaker_protected_feedback_akrd_tx", 10},  {"speaker_protected_feedback_al9k_rx", 11},
    {"speaker_protected_feedback_anku_rx", 12},  {"speaker_protected_feedback_ann2_rx", 13},
    {"speaker_protected_feedback_aos0_tx", 14},  {"speaker_protected_feedback_aoyj_tx", 15},
    {"speaker_protected_feedback_aq79_tx", 16},  {"speaker_protected_feedback_awkm_rx", 17},
    {"speaker_protected_feedback_axh7_tx", 18},  {"speaker_protected_feedback_azfl_tx", 19},
    {"speaker_protected_feedback_azuz_tx", 20},  {"speaker_protected_feedback_a0cw_rx", 21},
    {"speaker_protected_feedback_a0tu_rx", 22},  {"speaker_protected_feedback_a4nl_rx", 23},
    {"speaker_protected_feedback_a4px_rx", 24},  {"speaker_protected_feedback_a41x_rx", 25},
    {"speaker_protected_feedback_a7zd_rx", 26},  {"speaker_protected_feedback_a8ij_rx", 27},
    {"speaker_protected_feedback_a9mi_tx", 28},  {"speaker_protected_feedback_baok_rx", 29},
    {"speaker_protected_feedback_ba8y_tx", 30},  {"speaker_protected_feedback_bbl5_tx", 31},
    {"speaker_protected_feedback_bbs9_rx", 32},  {"speaker_protected_feedback_bd4v_tx", 33},
    {"speaker_protected_feedback_bd8r_tx", 34},  {"speaker_protected_feedback_bffm_tx", 35},
    {"speaker_protected_feedback_bfpg_rx", 36},  {"speaker_protected_feedback_bfwk_tx", 37},
    {"speaker_protected_feedback_bik6_tx", 38},  {"speaker_protected_feedback_bkqc_rx", 39},
    {"speaker_protected_feedback_blah_rx", 40},  {"speaker_protected_feedback_bm8i_rx", 41},
    {"speaker_protected_feedback_bnks_tx", 42},  {"speaker_protected_feedback_bpob_rx", 43},
    {"speaker_protected_feedback_bqg2_rx", 44},  {"speaker_protected_feedback_bs8i_tx", 45},
    {"speaker_protected_feedback_bt2s_rx", 46},  {"speaker_protected_feedback_bwz7_rx", 47},
    {"speaker_protected_feedback_bw4g_rx", 48},  {"speaker_protected_feedback_bw6e_rx", 49},
    {"speaker_protected_feedback_bxkm_tx", 50},  {"speaker_protected_feedback_bx48_tx", 51},
    {"speaker_protected_feedback_bz14_tx", 52},  {"speaker_protected_feedback_b22e_rx", 53},
    {"speaker_protected_feedback_b3tl_tx", 54},  {"speaker_protected_feedback_b4o7_tx", 55},
    {"speaker_protected_feedback_b5si_rx", 56},  {"speaker_protected_feedback_b63u_tx", 57},
    {"speaker_protected_feedback_b7o7_tx", 58},  {"speaker_protected_feedback_b8ap_tx", 59},
    {"speaker_protected_feedback_cbqu_rx", 60},  {"speaker_protected_feedback_cdh3_rx", 61},
    {"speaker_protected_feedback_ceaq_rx", 62},  {"speaker_protected_feedback_cf8r_rx", 63},
    {"speaker_protected_feedback_ci77_tx", 64},  {"speaker_protected_feedback_cjz2_rx", 65},
    {"speaker_protected_feedback_ckfr_rx", 66},  {"speaker_protected_feedback_ckkv_rx", 67},
    {"speaker_protected_feedback_clq3_tx", 68},  {"speaker_protected_feedback_cls1_tx", 69},
    {"speaker_protected_feedback_cnai_rx", 70},  {"speaker_protected_feedback_cpiu_rx", 71},
    {"speaker_protected_feedback_cqsl_rx", 72},  {"speaker_protected_feedback_cr3x_tx", 73},
    {"speaker_protected_feedback_csev_tx", 74},  {"speaker_protected_feedback_cs68_tx", 75},
    {"speaker_protected_feedback_c0ce_tx", 76},  {"speaker_protected_feedback_c0n2_rx", 77},
    {"speaker_protected_feedback_c0o8_rx", 78},  {"speaker_protected_feedback_c1hl_tx", 79},
    {"speaker_protected_feedback_c5hd_rx", 80},  {"speaker_protected_feedback_c6mj_tx", 81},
    {"speaker_protected_feedback_c62j_tx", 82},  {"speaker_protected_feedback_c7uf_tx", 83},
    {"speaker_protected_feedback_c84p_tx", 84},  {"speaker_protected_feedback_dawu_tx", 85},
    {"speaker_protected_feedback_dc8i_rx", 86},  {"speaker_protected_feedback_dd1b_rx", 87},
    {"speaker_protected_feedback_dhqd_rx", 88},  {"speaker_protected_feedback_djfg_tx", 89},
    {"speaker_protected_feedback_dj8j_rx", 90},  {"speaker_protected_feedback_dln5_rx", 91},
    {"speaker_protected_feedback_dmho_tx", 92},  {"speaker_protected_feedback_dnqd_tx", 93},
    {"speaker_protected_feedback_dnrc_tx", 94},  {"speaker_protected_feedback_doe6_rx", 95},
    {"speaker_protected_feedback_drna_rx", 96},  {"speaker_protected_feedback_drvb_tx", 97},
    {"speaker_protected_feedback_dr8c_rx", 98},  {"speaker_protected_feedback_dspl_rx", 99},
    {"speaker_protected_feedback_dsui_tx", 100}, {"speaker_protected_feedback_dtfp_rx", 101},
    {"speaker_protected_feedback_dukn_tx", 102}, {"speaker_protected_feedback_du7h_tx", 103},
    {"speaker_protected_feedback_dv4r_tx", 104}, {"speaker_protected_feedback_dwp4_tx", 105},
    {"speaker_protected_feedback_d0zl_rx", 106}, {"speaker_protected_feedback_d05f_tx", 107},
    {"speaker_protected_feedback_d14y_tx", 108}, {"speaker_protected_feedback_d4nd_tx", 109},
    {"speaker_protected_feedback_d4u7_rx", 110}, {"speaker_protected_feedback_d5b6_rx", 111},
    {"speaker_protected_feedback_d5wx_tx", 112}, {"speaker_protected_feedback_d56q_rx", 113},
    {"speaker_protected_feedback_d8bd_tx", 114}, {"speaker_protected_feedback_d8sb_tx", 115},
    {"speaker_protected_feedback_d9nn_tx", 116}, {"speaker_protected_feedback_d9ut_rx", 117},
    {"speaker_protected_feedback_eaqm_rx", 118}, {"speaker_protected_feedback_eaxf_rx", 119},
    {"speaker_protected_feedback_ebkl_tx", 120}, {"speaker_protected_feedback_ecev_rx", 121},
    {"speaker_protected_feedback_eckm_rx", 122}, {"speaker_protected_feedback_ehkw_rx", 123},
    {"speaker_protected_feedback_ehy3_rx", 124}, {"speaker_protected_feedback_ekuc_rx", 125},
    {"speaker_protected_feedback_ek22_tx", 126}, {"speaker_protected_feedback_ek8z_tx", 127},
    {"speaker_protected_feedback_elzo_rx", 128}, {"speaker_protected_feedback_enp2_tx", 129},
    {"speaker_protected_feedback_eod3_tx", 130}, {"speaker_protected_feedback_eo1l_tx", 131},
    {"speaker_protected_feedback_eo19_tx", 132}, {"speaker_protected_feedback_ep7r_rx", 133},
    {"speaker_protected_feedback_eqs4_rx", 134}, {"speaker_protected_feedback_erht_rx", 135},
    {"speaker_protected_feedback_erpu_tx", 136}, {"speaker_protected_feedback_et18_rx", 137},
    {"speaker_protected_feedback_evzj_rx", 138}, {"speaker_protected_feedback_ey12_rx", 139},
    {"speaker_protected_feedback_e1i0_rx", 140}, {"speaker_protected_feedback_e1xh_rx", 141},
    {"speaker_protected_feedback_e2bd_tx", 142}, {"speaker_protected_feedback_e3mk_tx", 143},
    {"speaker_protected_feedback_e7it_rx", 144}, {"speaker_protected_feedback_e7p4_rx", 145},
    {"speaker_protected_feedback_e8mu_tx", 146}, {"speaker_protected_feedback_e9wp_tx", 147},
    {"speaker_protected_feedback_e9yd_rx", 148}, {"speaker_protected_feedback_fav5_rx", 149},
    {"speaker_protected_feedback_fbqm_tx", 150}, {"speaker_protected_feedback_fbvb_rx", 151},
    {"speaker_protected_feedback_fb4c_tx", 152}, {"speaker_protected_feedback_feqe_rx", 153},
    {"speaker_protected_feedback_ff0a_rx", 154}, {"speaker_protected_feedback_fg2l_rx", 155},
    {"speaker_protected_feedback_fld6_rx", 156}, {"speaker_protected_feedback_foub_tx", 157},
    {"speaker_protected_feedback_fpqb_tx", 158}, {"speaker_protected_feedback_frdv_tx", 159},
    {"speaker_protected_feedback_fsiw_rx", 160}, {"speaker_protected_feedback_fw6g_tx", 161},
    {"speaker_protected_feedback_fyvq_rx", 162}, {"speaker_protected_feedback_fz59_rx", 163},
    {"speaker_protected_feedback_f0at_tx", 164}, {"speaker_protected_feedback_f0o0_tx", 165},
    {"speaker_protected_feedback_f2wy_tx", 166}, {"speaker_protected_feedback_f27i_tx", 167},
    {"speaker_protected_feedback_f34w_tx", 168}, {"speaker_protected_feedback_f43x_tx", 169},
    {"speaker_protected_feedback_f5ph_rx", 170}, {"speaker_protected_feedback_f8k7_tx", 171},
    {"speaker_protected_feedback_f8xk_rx", 172}, {"speaker_protected_feedback_f84v_rx", 173},
    {"speaker_protected_feedback_f9kq_tx", 174}, {"speaker_protected_feedback_gbgc_rx", 175},
    {"speaker_protected_feedback_gbpu_rx", 176}, {"speaker_protected_feedback_gcwe_rx", 177},
    {"speaker_protected_feedback_gdee_rx", 178}, {"speaker_protected_feedback_gdfk_rx", 179},
    {"speaker_protected_feedback_gekx_rx", 180}, {"speaker_protected_feedback_ge54_rx", 181},
    {"speaker_protected_feedback_gg10_tx", 182}, {"speaker_protected_feedback_gh7i_rx", 183},
    {"speaker_protected_feedback_gieo_rx", 184}, {"speaker_protected_feedback_gi4i_tx", 185},
    {"speaker_protected_feedback_gkj5_rx", 186}, {"speaker_protected_feedback_gkrq_tx", 187},
    {"speaker_protected_feedback_glaw_tx", 188}, {"speaker_protected_feedback_gnjc_tx", 189},
    {"speaker_protected_feedback_godm_rx", 190}, {"speaker_protected_feedback_gokc_tx", 191},
    {"speaker_protected_feedback_gouk_rx", 192}, {"speaker_protected_feedback_gpku_tx", 193},
    {"speaker_protected_feedback_gr3z_tx", 194}, {"speaker_protected_feedback_gtgs_rx", 195},
    {"speaker_protected_feedback_gt4y_rx", 196}, {"speaker_protected_feedback_guj0_rx", 197},
    {"speaker_protected_feedback_gukt_tx", 198}, {"speaker_protected_feedback_gurz_rx", 199},
    {"speaker_protected_feedback_gw0z_tx", 200}, {"speaker_protected_feedback_gykl_rx", 201},
    {"speaker_protected_feedback_g0lj_rx", 202}, {"speaker_protected_feedback_g0ml_tx", 203},
    {"speaker_protected_feedback_g2pw_rx", 204}, {"speaker_protected_feedback_g3im_rx", 205},
    {"speaker_protected_feedback_g4gc_tx", 206}, {"speaker_protected_feedback_g5am_rx", 207},
    {"speaker_protected_feedback_g5lt_rx", 208}, {"speaker_protected_feedback_g5z0_rx", 209},
    {"speaker_protected_feedback_g7c2_rx", 210}, {"speaker_protected_feedback_g9vg_rx", 211},
    {"speaker_protected_feedback_g9z3_rx", 212}, {"speaker_protected_feedback_hbqf_rx", 213},
    {"speaker_protected_feedback_hcqx_rx", 214}, {"speaker_protected_feedback_hd13_rx", 215},
    {"speaker_protected_feedback_hd3b_tx", 216}, {"speaker_protected_feedback_hg71_tx", 217},
    {"speaker_protected_feedback_hhp6_rx", 218}, {"speaker_protected_feedback_hnbg_tx", 219},
    {"speaker_protected_feedback_hnc5_rx", 220}, {"speaker_protected_feedback_hnpz_rx", 221},
    {"speaker_protected_feedback_hnut_tx", 222}, {"speaker_protected_feedback_hoce_rx", 223},
    {"speaker_protected_feedback_hoip_rx", 224}, {"speaker_protected_feedback_ho9h_tx", 225},
    {"speaker_protected_feedback_hrpa_tx", 226}, {"speaker_protected_feedback_huvj_rx", 227},
    {"speaker_protected_feedback_hu61_rx", 228}, {"speaker_protected_feedback_hv0k_tx", 229},
    {"speaker_protected_feedback_hv3r_tx", 230}, {"speaker_protected_feedback_hv6v_tx", 231},
    {"speaker_protected_feedback_hwmf_tx", 232}, {"speaker_protected_feedback_hwo4_tx", 233},
    {"speaker_protected_feedback_hy6t_rx", 234}, {"speaker_protected_feedback_h35n_rx", 235},
    {"speaker_protected_feedback_h4q0_rx", 236}, {"speaker_protected_feedback_h4rt_tx", 237},
    {"speaker_protected_feedback_h44r_rx", 238}, {"speaker_protected_feedback_h5kj_tx", 239},
    {"speaker_protected_feedback_iabp_rx", 240}, {"speaker_protected_feedback_iadn_rx", 241},
    {"speaker_protected_feedback_iazf_tx", 242}, {"speaker_protected_feedback_ibdq_tx", 243},
    {"speaker_protected_feedback_idz9_tx", 244}, {"speaker_protected_feedback_id11_tx", 245},
    {"speaker_protected_feedback_ievd_rx", 246}, {"speaker_protected_feedback_ie55_tx", 247},
    {"speaker_protected_feedback_ig43_rx", 248}, {"speaker_protected_feedback_ihve_rx", 249},
    {"speaker_protected_feedback_ijd9_rx", 250}, {"speaker_protected_feedback_ildz_rx", 251},
    {"speaker_protected_feedback_io5q_rx", 252}, {"speaker_protected_feedback_ipq3_rx", 253},
    {"speaker_protected_feedback_iprw_tx", 254}, {"speaker_protected_feedback_iqkm_tx", 255},
    {"speaker_protected_feedback_irjt_tx", 256}, {"speaker_protected_feedback_iwxg_tx", 257},
    {"speaker_protected_feedback_iyhz_tx", 258}, {"speaker_protected_feedback_izba_rx", 259},
    {"speaker_protected_feedback_i0f3_tx", 260}, {"speaker_protected_feedback_i0r4_rx", 261},
    {"speaker_protected_feedback_i1fb_rx", 262}, {"speaker_protected_feedback_i4ll_rx", 263},
    {"speaker_protected_feedback_i57k_tx", 264}, {"speaker_protected_feedback_i6fl_rx", 265},
    {"speaker_protected_feedback_i66a_rx", 266}, {"speaker_protected_feedback_i7kx_rx", 267},
    {"speaker_protected_feedback_i910_tx", 268}, {"speaker_protected_feedback_jaty_tx", 269},
    {"speaker_protected_feedback_jat9_tx", 270}, {"speaker_protected_feedback_jepw_rx", 271},
    {"speaker_protected_feedback_jeru_rx", 272}, {"speaker_protected_feedback_je9h_tx", 273},
    {"speaker_protected_feedback_jf2a_tx", 274}, {"speaker_protected_feedback_jf3r_rx", 275},
    {"speaker_protected_feedback_jgo4_rx", 276}, {"speaker_protected_feedback_jikg_rx", 277},
    {"speaker_protected_feedback_jjjh_rx", 278}, {"speaker_protected_feedback_jjob_tx", 279},
    {"speaker_protected_feedback_jjps_rx", 280}, {"speaker_protected_feedback_jkbh_tx", 281},
    {"speaker_protected_feedback_jkil_rx", 282}, {"speaker_protected_feedback_jkw0_tx", 283},
    {"speaker_protected_feedback_jkzj_rx", 284}, {"speaker_protected_feedback_jlf6_tx", 285},
    {"speaker_protected_feedback_jl8j_tx", 286}, {"speaker_protected_feedback_jl9i_tx", 287},
    {"speaker_protected_feedback_jo9a_rx", 288}, {"speaker_protected_feedback_jpb4_rx", 289},
    {"speaker_protected_feedback_jpwm_tx", 290}, {"speaker_protected_feedback_jq7n_tx", 291},
    {"speaker_protected_feedback_jrs0_tx", 292}, {"speaker_protected_feedback_jr0d_tx", 293},
    {"speaker_protected_feedback_jtpn_rx", 294}, {"speaker_protected_feedback_jt9k_rx", 295},
    {"speaker_protected_feedback_juw9_rx", 296}, {"speaker_protected_feedback_jv8s_rx", 297},
    {"speaker_protected_feedback_jw9u_tx", 298}, {"speaker_protected_feedback_jxnb_rx", 299},
    {"speaker_protected_feedback_jzwv_rx", 300}, {"speaker_protected_feedback_jz1e_rx", 301},
    {"speaker_protected_feedback_j0lb_tx", 302}, {"speaker_protected_feedback_j0rm_tx", 303},
    {"speaker_protected_feedback_j024_tx", 304}, {"speaker_protected_feedback_j27s_tx", 305},
    {"speaker_protected_feedback_j5ll_tx", 306}, {"speaker_protected_feedback_j63q_rx", 307},
    {"speaker_protected_feedback_kbyb_rx", 308}, {"speaker_protected_feedback_kccm_rx", 309},
    {"speaker_protected_feedback_kcye_tx", 310}, {"speaker_protected_feedback_kdbq_tx", 311},
    {"speaker_protected_feedback_kdiu_rx", 312}, {"speaker_protected_feedback_kdw1_rx", 313},
    {"speaker_protected_feedback_kd8o_tx", 314}, {"speaker_protected_feedback_ket1_tx", 315},
    {"speaker_protected_feedback_ke9r_tx", 316}, {"speaker_protected_feedback_ki8y_tx", 317},
    {"speaker_protected_feedback_kjlv_tx", 318}, {"speaker_protected_feedback_kjzs_tx", 319},
    {"speaker_protected_feedback_kk5j_rx", 320}, {"speaker_protected_feedback_klle_tx", 321},
    {"speaker_protected_feedback_klrp_tx", 322}, {"speaker_protected_feedback_knd8_rx", 323},
    {"speaker_protected_feedback_krcd_rx", 324}, {"speaker_protected_feedback_ksc5_tx", 325},
    {"speaker_protected_feedback_ksdf_tx", 326}, {"speaker_protected_feedback_kst3_tx", 327},
    {"speaker_protected_feedback_ku15_rx", 328}, {"speaker_protected_feedback_kwbb_rx", 329},
    {"speaker_protected_feedback_kwlu_rx", 330}, {"speaker_protected_feedback_kwnk_tx", 331},
    {"speaker_protected_feedback_kxhu_rx", 332}, {"speaker_protected_feedback_kx9c_rx", 333},
    {"speaker_protected_feedback_kyb8_tx", 334}, {"speaker_protected_feedback_k0pz_rx", 335},
    {"speaker_protected_feedback_k1z0_tx", 336}, {"speaker_protected_feedback_k17d_tx", 337},
    {"speaker_protected_feedback_k3zu_rx", 338}, {"speaker_protected_feedback_k5wb_rx", 339},
    {"speaker_protected_feedback_k8wu_rx", 340}, {"speaker_protected_feedback_k95r_rx", 341},
    {"speaker_protected_feedback_lcsx_tx", 342}, {"speaker_protected_feedback_lfja_rx", 343},
    {"speaker_protected_feedback_lgrd_tx", 344}, {"speaker_protected_feedback_lhbi_tx", 345},
    {"speaker_protected_feedback_lh2n_rx", 346}, {"speaker_protected_feedback_lihu_tx", 347},
    {"speaker_protected_feedback_li9j_tx", 348}, {"speaker_protected_feedback_llh3_rx", 349},
    {"speaker_protected_feedback_lmag_tx", 350}, {"speaker_protected_feedback_lm7g_tx", 351},
    {"speaker_protected_feedback_lne5_tx", 352}, {"speaker_protected_feedback_lra3_rx", 353},
    {"speaker_protected_feedback_lrd0_rx", 354}, {"speaker_protected_feedback_lr2i_rx", 355},
    {"speaker_protected_feedback_lsax_tx", 356}, {"speaker_protected_feedback_lt6y_tx", 357},
    {"speaker_protected_feedback_lu3c_rx", 358}, {"speaker_protected_feedback_lvlp_rx", 359},
    {"speaker_protected_feedback_lvom_rx", 360}, {"speaker_protected_feedback_lvrj_rx", 361},
    {"speaker_protected_feedback_lwap_rx", 362}, {"speaker_protected_feedback_lwqv_tx", 363},
    {"speaker_protected_feedback_lxt8_rx", 364}, {"speaker_protected_feedback_lx1l_rx", 365},
    {"speaker_protected_feedback_lx3v_rx", 366}, {"speaker_protected_feedback_lym9_tx", 367},
    {"speaker_protected_feedback_lynr_tx", 368}, {"speaker_protected_feedback_ly8t_tx", 369},
    {"speaker_protected_feedback_lz3m_rx", 370}, {"speaker_protected_feedback_l0qk_rx", 371},
    {"speaker_protected_feedback_l1mk_rx", 372}, {"speaker_protected_feedback_l2pk_tx", 373},
    {"speaker_protected_feedback_l314_rx", 374}, {"speaker_protected_feedback_l46r_tx", 375},
    {"speaker_protected_feedback_l6su_rx", 376}, {"speaker_protected_feedback_l7p7_rx", 377},
    {"speaker_protected_feedback_l8i8_tx", 378}, {"speaker_protected_feedback_l81q_rx", 379},
    {"speaker_protected_feedback_mabr_tx", 380}, {"speaker_protected_feedback_mafn_tx", 381},
    {"speaker_protected_feedback_mb9s_tx", 382}, {"speaker_protected_feedback_mcc5_rx", 383},
    {"speaker_protected_feedback_mct3_rx", 384}, {"speaker_protected_feedback_mczk_rx", 385},
    {"speaker_protected_feedback_mdqt_tx", 386}, {"speaker_protected_feedback_mecm_rx", 387},
    {"speaker_protected_feedback_mew4_rx", 388}, {"speaker_protected_feedback_me2g_tx", 389},
    {"speaker_protected_feedback_mfta_tx", 390}, {"speaker_protected_feedback_mf6b_rx", 391},
    {"speaker_protected_feedback_mf8n_rx", 392}, {"speaker_protected_feedback_mglw_tx", 393},
    {"speaker_protected_feedback_mgnk_rx", 394}, {"speaker_protected_feedback_mhzu_rx", 395},
    {"speaker_protected_feedback_mjt4_rx", 396}, {"speaker_protected_feedback_mjwq_rx", 397},
    {"speaker_protected_feedback_mj2q_tx", 398}, {"speaker_protected_feedback_mkd9_rx", 399},
    {"speaker_protected_feedback_mkn3_tx", 400}, {"speaker_protected_feedback_mn3z_tx", 401},
    {"speaker_protected_feedback_mpfe_tx", 402}, {"speaker_protected_feedback_mqel_tx", 403},
    {"speaker_protected_feedback_mrsx_rx", 404}, {"speaker_protected_feedback_mtbc_rx", 405},
    {"speaker_protected_feedback_mt9c_tx", 406}, {"speaker_protected_feedback_mu9d_rx", 407},
    {"speaker_protected_feedback_mw04_rx", 408}, {"speaker_protected_feedback_mzlh_rx", 409},
    {"speaker_protected_feedback_mzv5_tx", 410}, {"speaker_protected_feedback_mz3i_tx", 411},
    {"speaker_protected_feedback_m1jr_rx", 412}, {"speaker_protected_feedback_m2hx_tx", 413},
    {"speaker_protected_feedback_m5yt_rx", 414}, {"speaker_protected_feedback_m621_rx", 415},
    {"speaker_protected_feedback_m65s_rx", 416}, {"speaker_protected_feedback_m69v_tx", 417},
    {"speaker_protected_feedback_m7u8_tx", 418}, {"speaker_protected_feedback_m78l_rx", 419},
    {"speaker_protected_feedback_m8k4_tx", 420}, {"speaker_protected_feedback_m8ur_tx", 421},
    {"speaker_protected_feedback_m804_tx", 422}, {"speaker_protected_feedback_na8z_tx", 423},
    {"speaker_protected_feedback_nclh_rx", 424}, {"speaker_protected_feedback_ndre_tx", 425},
    {"speaker_protected_feedback_nebj_tx", 426}, {"speaker_protected_feedback_nerw_tx", 427},
    {"speaker_protected_feedback_nf5o_tx", 428}, {"speaker_protected_feedback_nj1m_rx", 429},
    {"speaker_protected_feedback_noh4_tx", 430}, {"speaker_protected_feedback_noy2_tx", 431},
    {"speaker_protected_feedback_npy3_rx", 432}, {"speaker_protected_feedback_nrb5_rx", 433},
    {"speaker_protected_feedback_nslq_rx", 434}, {"speaker_protected_feedback_ns8o_rx", 435},
    {"speaker_protected_feedback_ntmt_rx", 436}, {"speaker_protected_feedback_ntrn_tx", 437},
    {"speaker_protected_feedback_ntuu_tx", 438}, {"speaker_protected_feedback_ntw8_rx", 439},
    {"speaker_protected_feedback_nu3w_rx", 440}, {"speaker_protected_feedback_nv49_rx", 441},
    {"speaker_protected_feedback_nxnl_rx", 442}, {"speaker_protected_feedback_nyvv_rx", 443},
    {"speaker_protected_feedback_ny1d_rx", 444}, {"speaker_protected_feedback_n0pr_tx", 445},
    {"speaker_protected_feedback_n1zx_rx", 446}, {"speaker_protected_feedback_n2mc_rx", 447},
    {"speaker_protected_feedback_n235_rx", 448}, {"speaker_protected_feedback_n65q_tx", 449},
    {"speaker_protected_feedback_n8kh_rx", 450}, {"speaker_protected_feedback_n8ne_rx", 451},
    {"speaker_protected_feedback_oba9_tx", 452}, {"speaker_protected_feedback_ochy_rx", 453},
    {"speaker_protected_feedback_odlx_tx", 454}, {"speaker_protected_feedback_odtc_rx", 455},
    {"speaker_protected_feedback_od6t_tx", 456}, {"speaker_protected_feedback_oeqc_tx", 457},
    {"speaker_protected_feedback_ogak_rx", 458}, {"speaker_protected_feedback_ogt5_rx", 459},
    {"speaker_protected_feedback_ogxq_rx", 460}, {"speaker_protected_feedback_oim4_tx", 461},
    {"speaker_protected_feedback_ojqm_tx", 462}, {"speaker_protected_feedback_onmf_rx", 463},
    {"speaker_protected_feedback_onmq_tx", 464}, {"speaker_protected_feedback_on7h_rx", 465},
    {"speaker_protected_feedback_oqbd_rx", 466}, {"speaker_protected_feedback_oqh5_tx", 467},
    {"speaker_protected_feedback_ored_tx", 468}, {"speaker_protected_feedback_or9e_rx", 469},
    {"speaker_protected_feedback_ou35_tx", 470}, {"speaker_protected_feedback_ovaa_tx", 471},
    {"speaker_protected_feedback_owli_rx", 472}, {"speaker_protected_feedback_ow8c_rx", 473},
    {"speaker_protected_feedback_oxmz_rx", 474}, {"speaker_protected_feedback_oz32_tx", 475},
    {"speaker_protected_feedback_o1nn_rx", 476}, {"speaker_protected_feedback_o35t_rx", 477},
    {"speaker_protected_feedback_o452_tx", 478}, {"speaker_protected_feedback_o6mk_tx", 479},
    {"speaker_protected_feedback_o7dt_rx", 480}, {"speaker_protected_feedback_o73n_tx", 481},
    {"speaker_protected_feedback_o8at_tx", 482}, {"speaker_protected_feedback_o8hx_rx", 483},
    {"speaker_protected_feedback_o8o0_tx", 484}, {"speaker_protected_feedback_o860_rx", 485},
    {"speaker_protected_feedback_o9jb_rx", 486}, {"speaker_protected_feedback_o9p3_tx", 487},
    {"speaker_protected_feedback_paoi_tx", 488}, {"speaker_protected_feedback_parf_tx", 489},
    {"speaker_protected_feedback_pcbl_rx", 490}, {"speaker_protected_feedback_pcsj_rx", 491},
    {"speaker_protected_feedback_pekg_rx", 492}, {"speaker_protected_feedback_pgl9_rx", 493},
    {"speaker_protected_feedback_ph4n_tx", 494}, {"speaker_protected_feedback_pjbi_tx", 495},
    {"speaker_protected_feedback_plee_rx", 496}, {"speaker_protected_feedback_pm7q_tx", 497},
    {"speaker_protected_feedback_pn89_tx", 498}, {"speaker_protected_feedback_ppgb_rx", 499},
    {"speaker_protected_feedback_pplr_rx", 500}, {"speaker_protected_feedback_ppoc_tx", 501},
    {"speaker_protected_feedback_pp7i_rx", 502}, {"speaker_protected_feedback_pqeo_rx", 503},
    {"speaker_protected_feedback_psxs_rx", 504}, {"speaker_protected_feedback_pu7s_rx", 505},
    {"speaker_protected_feedback_pvqm_tx", 506}, {"speaker_protected_feedback_pvs5_rx", 507},
    {"speaker_protected_feedback_pvvw_rx", 508}, {"speaker_protected_feedback_pvv7_rx", 509},
    {"speaker_protected_feedback_pv11_tx", 510}, {"speaker_protected_feedback_p0d3_rx", 511},
};
// The same wrapper for the larger table. Here 512 names with at least two hits each over four
// seeds make at least 1024 memberships, 256 a seed on average. An even spread would be far
// thinner: the generator's index for this size has 11 slot bits and 4 fewer bucket bits, so 128
// buckets and 4 rows in each. Some names are also in kAgainstSeeds256 under another id, such as
// speaker_protected_feedback_ab2y_rx, which is row 2 there and row 0 here, so the two arrays
// cannot be joined into one table of distinct names.
struct AgainstSeeds512 {
  // Bound by reference for the array's size, 512, which a pointer would not carry. As the ids
  // count up from 0 in the order printed, a row inserted or moved by hand would break the match
  // between a row's position and its id; the array is better replaced as a whole with the
  // generator's output.
  static constexpr const auto& rows = kAgainstSeeds512;
};

// 128 names that no seed places under FixedSeeds, with buckets or without: for each of the 64
// seeds with buckets, two names "speaker_<word>_feedback_rx" whose NH sums under that seed are
// equal, found by factoring, so that every multiplier gives the two one home. A seed's
// coefficients are the same without buckets, so the 32 seeds without buckets fail too. Under
// the table's own digest the library's search builds it, with buckets, at seed 0. The names
// share their last word and first differ in bytes 8 to 15, so the one word chosen is at offset 8.
inline constexpr vesk_mapper::vesk_mapper_entry kUnbuildable[] = {
    {"speaker_zvtdou1x_feedback_rx", 0},   {"speaker_622ne0ra_feedback_rx", 1},
    {"speaker_ixxa3bsr_feedback_rx", 2},   {"speaker_122zo10b_feedback_rx", 3},
    {"speaker_dahae6uz_feedback_rx", 4},   {"speaker_992r8a1b_feedback_rx", 5},
    {"speaker_pqha4bqi_feedback_rx", 6},   {"speaker_2b4puga0_feedback_rx", 7},
    {"speaker_urv001gg_feedback_rx", 8},   {"speaker_220v0qa0_feedback_rx", 9},
    {"speaker_p0n0au0m_feedback_rx", 10},  {"speaker_2615h1zl_feedback_rx", 11},
    {"speaker_aavatoig_feedback_rx", 12},  {"speaker_abbrba00_feedback_rx", 13},
    {"speaker_1jd0c1c2_feedback_rx", 14},  {"speaker_sc04wxq0_feedback_rx", 15},
    {"speaker_j2nao02q_feedback_rx", 16},  {"speaker_9f0yexec_feedback_rx", 17},
    {"speaker_rt2acc1h_feedback_rx", 18},  {"speaker_2awlquc0_feedback_rx", 19},
    {"speaker_abs6r2a8_feedback_rx", 20},  {"speaker_ny1cbqy0_feedback_rx", 21},
    {"speaker_ktlahd1d_feedback_rx", 22},  {"speaker_g72xjlm3_feedback_rx", 23},
    {"speaker_vbua01ab_feedback_rx", 24},  {"speaker_biaxdcs2_feedback_rx", 25},
    {"speaker_m1h0bcla_feedback_rx", 26},  {"speaker_az0lzd08_feedback_rx", 27},
    {"speaker_ic4bhasz_feedback_rx", 28},  {"speaker_72bla50a_feedback_rx", 29},
    {"speaker_c0d01scl_feedback_rx", 30},  {"speaker_auatvaya_feedback_rx", 31},
    {"speaker_obr10awz_feedback_rx", 32},  {"speaker_0qcqg6a1_feedback_rx", 33},
    {"speaker_7e009bcd_feedback_rx", 34},  {"speaker_gcopcbo5_feedback_rx", 35},
    {"speaker_gaw0vnbo_feedback_rx", 36},  {"speaker_bq1b1a60_feedback_rx", 37},
    {"speaker_uirbga0w_feedback_rx", 38},  {"speaker_243m8wja_feedback_rx", 39},
    {"speaker_zvy32caa_feedback_rx", 40},  {"speaker_21cahfi8_feedback_rx", 41},
    {"speaker_awocdaab_feedback_rx", 42},  {"speaker_zbbkkbs6_feedback_rx", 43},
    {"speaker_caf04bc5_feedback_rx", 44},  {"speaker_19auava1_feedback_rx", 45},
    {"speaker_zhzba1bq_feedback_rx", 46},  {"speaker_f1exvd9a_feedback_rx", 47},
    {"speaker_ebcbgaem_feedback_rx", 48},  {"speaker_l42ywb0a_feedback_rx", 49},
    {"speaker_o1salcas_feedback_rx", 50},  {"speaker_1s1kbs00_feedback_rx", 51},
    {"speaker_cib0c1ed_feedback_rx", 52},  {"speaker_q218mcb6_feedback_rx", 53},
    {"speaker_bha1djbm_feedback_rx", 54},  {"speaker_d1vxlaw0_feedback_rx", 55},
    {"speaker_p4a5221v_feedback_rx", 56},  {"speaker_0d9afu40_feedback_rx", 57},
    {"speaker_apu06mbe_feedback_rx", 58},  {"speaker_ib2jdas2_feedback_rx", 59},
    {"speaker_b0ta216y_feedback_rx", 60},  {"speaker_0xaznu01_feedback_rx", 61},
    {"speaker_mfd50ael_feedback_rx", 62},  {"speaker_c01ammba_feedback_rx", 63},
    {"speaker_bxyajr0p_feedback_rx", 64},  {"speaker_d1axecda_feedback_rx", 65},
    {"speaker_r2aa92x3_feedback_rx", 66},  {"speaker_0cbk0yb0_feedback_rx", 67},
    {"speaker_yhs2bbpu_feedback_rx", 68},  {"speaker_c03bubau_feedback_rx", 69},
    {"speaker_fal0tb78_feedback_rx", 70},  {"speaker_161i1ca0_feedback_rx", 71},
    {"speaker_rup750az_feedback_rx", 72},  {"speaker_b3bbeqhd_feedback_rx", 73},
    {"speaker_6fcb1e2q_feedback_rx", 74},  {"speaker_n16yaiad_feedback_rx", 75},
    {"speaker_gaxak0ce_feedback_rx", 76},  {"speaker_a0czben0_feedback_rx", 77},
    {"speaker_7urae4ao_feedback_rx", 78},  {"speaker_ca2vobva_feedback_rx", 79},
    {"speaker_bdb01cgy_feedback_rx", 80},  {"speaker_1aq0yrb1_feedback_rx", 81},
    {"speaker_rcicac2b_feedback_rx", 82},  {"speaker_28cycpu4_feedback_rx", 83},
    {"speaker_abb0fab4_feedback_rx", 84},  {"speaker_79lgb8i3_feedback_rx", 85},
    {"speaker_159aq5ba_feedback_rx", 86},  {"speaker_yoaveyq7_feedback_rx", 87},
    {"speaker_zkcapabu_feedback_rx", 88},  {"speaker_6bfzbyq0_feedback_rx", 89},
    {"speaker_4wj0be08_feedback_rx", 90},  {"speaker_ba1kx8d0_feedback_rx", 91},
    {"speaker_qlea72tz_feedback_rx", 92},  {"speaker_612rqsba_feedback_rx", 93},
    {"speaker_al40e8bf_feedback_rx", 94},  {"speaker_ecaoa1aa_feedback_rx", 95},
    {"speaker_b01abbbl_feedback_rx", 96},  {"speaker_ogadrag1_feedback_rx", 97},
    {"speaker_ebm1e16b_feedback_rx", 98},  {"speaker_mgc8gya0_feedback_rx", 99},
    {"speaker_1d1kle1x_feedback_rx", 100}, {"speaker_xapkb10b_feedback_rx", 101},
    {"speaker_p248chll_feedback_rx", 102}, {"speaker_bnadc0a0_feedback_rx", 103},
    {"speaker_bbfa0129_feedback_rx", 104}, {"speaker_b20bzug0_feedback_rx", 105},
    {"speaker_vn1aaaly_feedback_rx", 106}, {"speaker_21qrig0a_feedback_rx", 107},
    {"speaker_31a0c0b7_feedback_rx", 108}, {"speaker_aa54ymv0_feedback_rx", 109},
    {"speaker_daa1a94b_feedback_rx", 110}, {"speaker_2ok4r002_feedback_rx", 111},
    {"speaker_ws0a9yit_feedback_rx", 112}, {"speaker_4eyyaa0a_feedback_rx", 113},
    {"speaker_vw1a621y_feedback_rx", 114}, {"speaker_33doyiab_feedback_rx", 115},
    {"speaker_bkw0ea0r_feedback_rx", 116}, {"speaker_pa1mc0ta_feedback_rx", 117},
    {"speaker_h0td80sx_feedback_rx", 118}, {"speaker_2v0rmw1b_feedback_rx", 119},
    {"speaker_nmd01l0m_feedback_rx", 120}, {"speaker_ebdngaza_feedback_rx", 121},
    {"speaker_1q0800mb_feedback_rx", 122}, {"speaker_bb5axylb_feedback_rx", 123},
    {"speaker_00uas01e_feedback_rx", 124}, {"speaker_691k0msa_feedback_rx", 125},
    {"speaker_nng04nkk_feedback_rx", 126}, {"speaker_abb11ba1_feedback_rx", 127},
};
// The rows come in pairs, in seed order: rows 2s and 2s + 1 are the two names whose sums agree
// under seed s, so rows 0 and 1 defeat seed 0 and rows 126 and 127 defeat seed 63. Removing or
// altering one name of a pair takes away the collision made for that seed, and the seed may then
// place the table. Each name is 28 characters, with the varying word in bytes 8 to 15, right after
// "speaker_", and the same last eight bytes, "dback_rx", so the last word adds the same amount to
// both sums of a pair.
struct Unbuildable {
  // The reference keeps the bound of 128, two names for each of the 64 seeds. That count is also
  // the one for which the generator fixed the index's shape by hand, as NameIndex<1, 9, 5> with
  // the chosen word at offset 8, so neither the number of rows nor the place of the varying word
  // can change here without changing it there too.
  static constexpr const auto& rows = kUnbuildable;
};

// 128 rows at the edges of an index without buckets at once, 4096 slots, the most it is tried in:
// eight names of four and five characters, shorter than a word; 40 names of 79 characters that
// share their last word and differ in three bytes spread over the rest, so that the key reads five
// chosen words; and 80 names of 79 characters whose last words are their own, the last of which
// ends in a token, four letters or digits. Under the table's own digest, as the library searches,
// no seed of the 32 without buckets gives every row a home of its own (about one table in a
// hundred), so buckets place it. kFallbackToken is the first token number for which that holds;
// craft_against_seeds.cpp finds it again. The last row's last word is its own, so that the token
// changes the digest and not the chosen words.
inline constexpr const char* kShortFallbackNames[] = {"a_rx",  "b_rx", "c_tx",  "d1_rx",
                                                      "e2_tx", "f_tx", "g3_rx", "h4_tx"};
// The digits in base 36 with which fallback_row spells numbers: a to z stand for 0 to 25 and 0 to
// 9 for 26 to 35. The order matters, because another order would spell the same token number
// differently and so change the digest, and kFallbackToken would no longer name the table that it
// was found for. The array also holds the terminating zero, so its std::size is 37; that is why
// the code below takes remainders by 36 and not by the array's size.
inline constexpr char kTokenSymbols[] = "abcdefghijklmnopqrstuvwxyz0123456789";
// The sum of the three groups, 8 + 40 + 80. It serves as the length of both index sequences below,
// as the bound of the generator's loop over rows, and in fallback_row to tell which row carries
// the token. Changing it moves the token to another row and changes the set of names, so
// kFallbackToken would have to be found again.
inline constexpr std::size_t kFallbackRows = 128;
// Makes row n of the table whose last row carries the given token. The result depends on the two
// arguments alone, so the generator, which calls this at run time for one token after another,
// sees exactly the rows that the tables below are built from. The groups are n = 0 to 7, 8 to 47
// and 48 to 127, tested in that order with an early return from the first two. The token reaches
// the name of row 127 only; in the other rows it is ignored. n is expected to be below
// kFallbackRows.
constexpr vesk_mapper::vesk_mapper_entry fallback_row(std::size_t n, std::size_t token) {
  // The braces zero the whole row, and the loops below rely on it: they write characters and no
  // terminator, while the generator measures the finished name with strlen. The longest names here
  // are 79 characters, so dev_name needs an eightieth byte that stays zero. The initializer is
  // needed for the language too, since a constexpr function in C++17 may not declare a variable
  // without one.
  vesk_mapper::vesk_mapper_entry row{};
  // The id is the row's number in all three groups and does not depend on the token, so tables
  // made with different tokens differ in one name and in no id. Numbers run to 127, so the
  // narrowing cast loses nothing.
  row.vesk_id = static_cast<std::int32_t>(n);
  // The number of characters written so far, which is also the place of the next one. The fill
  // loops carry on from it and do not start again at 0, so their bounds, 76, 8 and 71, are
  // positions in the name and not counts of characters to add.
  std::size_t length = 0;
  // Rows 0 to 7 take their names as they stand, from "a_rx" to "h4_tx". This test has to come
  // first: the next group subtracts the size of this array from n, and with an unsigned n below 8
  // that would wrap to a huge number and index far outside the name.
  if (n < std::size(kShortFallbackNames)) {
    append(row.dev_name, length, kShortFallbackNames[n]);
    return row;
  }
  // Rows 8 to 47, whose names share their last eight bytes. The 48 is written out and does not
  // follow the size of kShortFallbackNames: a ninth short name would take row 8 from this group,
  // leave it 39 rows and shift k for the rest, while the last group would stay as it is.
  if (n < 48) {
    // The row's place within its group, from 0 at n = 8 to 39 at n = 47. The three marks below are
    // placed from k alone, and their formulas count on it staying below 40.
    const std::size_t k = n - std::size(kShortFallbackNames);
    // Fills positions 0 to 75 first, because the marks are written over it afterwards; in the
    // other order the fill would erase them.
    for (; length < 76; ++length) row.dev_name[length] = 'q';
    // Brings the name from 76 characters to 79. Its last eight bytes, positions 71 to 78, are then
    // "qqqqq_rx" in all 40 rows. The marks must therefore stay below position 71, or the rows
    // would stop sharing their last word and could be told apart by it; the highest place that a
    // mark reaches is 69.
    append(row.dev_name, length, "_rx");
    // Each row has this mark at a place of its own, 0 to 39, which by itself keeps the 40 names
    // different from one another. For k = 0 the finished name has 'a' at 0, 'c' at 5 and 'b' at
    // 40, with 'q' everywhere else before the suffix.
    row.dev_name[k] = 'a';
    // Lands in positions 40 to 69, away from the other two marks. As 7 and 30 have no common
    // factor, the first 30 rows get 30 different places and the next ten repeat the first ten: k =
    // 0 and k = 30 both mark position 40, and k = 1 and k = 31 both mark 47. So this mark alone
    // does not tell all the rows apart.
    row.dev_name[40 + (k * 7) % 30] = 'b';
    // As 23 and 40 have no common factor, each k from 0 to 39 gets a different place: 5 for k = 0,
    // 28 for k = 1, 11 for k = 2. It shares the range 0 to 39 with the 'a' but does not overwrite
    // it: that would need 22k + 5 to be a multiple of 40, and 22k + 5 is odd. Other constants
    // would need the same check, since an overwritten 'a' would leave a name with one mark fewer.
    row.dev_name[(k * 23 + 5) % 40] = 'c';
    return row;
  }
  // Eight symbols drawn from the row's number (zs in the last row), then ps, then the token.
  const bool last = n == kFallbackRows - 1;
  // Mixes the row number into 64 bits, so that neighbouring rows begin with unrelated symbols
  // while the names stay the same at every build and run. It takes n and not the token: the start
  // of a name must not vary with the token, which is meant to change the last word of one row and
  // nothing else. The last row computes the value too but does not use it.
  const std::uint64_t drawn = vesk_mapper::index_search::splitmix64(n);
  // Symbol i takes the drawn value shifted right by 6i bits, then its remainder by 36, which gives
  // an index from 0 to 35, inside the symbols and short of the terminator. The shifts run from 0
  // to 42, below the 64 bits of the value, as the language requires. The remainder is of all the
  // bits left after the shift and not of six bits alone. The last row gets "zzzzzzzz" whatever its
  // token.
  for (; length < 8; ++length)
    row.dev_name[length] = last ? 'z' : kTokenSymbols[(drawn >> (6 * length)) % 36];
  // Pads from position 8 to 70 with 63 characters that are the same in all 80 rows. The bound of
  // 71 is what puts the separator, the four symbols and the suffix, 1 + 4 + 3 = 8 bytes, exactly
  // into the name's last word, positions 71 to 78. With a shorter or longer pad the token would no
  // longer lie in the same place relative to the end together with the separator, and the names
  // would not be 79 characters long.
  for (; length < 71; ++length) row.dev_name[length] = 'p';
  // The separator takes position 71, the first byte of the last word, so the padding stays
  // entirely outside that word.
  row.dev_name[length++] = '_';
  // Writes four digits in base 36, the lowest first, the reverse of the generator's crafted_name,
  // which puts the lowest last. Row 48 gives 48 = 1 * 36 + 12 and so "mbaa"; token 208 = 5 * 36 +
  // 28 gives "2faa", where crafted_name's order would give "aaf2". Four digits tell apart the
  // numbers below 36^4 = 1679616; a larger token would lose its upper digits and repeat the name
  // of a smaller one, which the generator avoids by stopping at kTokens.
  for (std::size_t i = 0, rest = last ? token : n; i < 4; ++i, rest /= 36) {
    row.dev_name[length++] = kTokenSymbols[rest % 36];
  }
  // The other ending keeps the last row's last word apart from the others even where its token
  // spells another row's number. With token 48 the last row ends in "_mbaa_tx" and row 48 in
  // "_mbaa_rx"; with one ending for both they would share their last word, and the words chosen
  // for the table could then depend on the token.
  append(row.dev_name, length, last ? "_tx" : "_rx");
  return row;
}
// The result of the generator's fallback_token, which tries tokens upwards from 0 and prints the
// first one whose table no seed without buckets can place; for each of the 208 tokens before it,
// some seed did. In the last row it is spelled "2faa". It holds for these exact rows, in this
// order, because the digest is built up row by row from their names: an edit to fallback_row, to
// the short names or to the symbols calls for running the search again.
inline constexpr std::size_t kFallbackToken = 208;
// Binds the token, since Table is given a function of the row number alone. It goes through
// fallback_row, the same function that the generator calls for each token it tries, so the table
// that is built is the one that was searched; a second copy of the row-making code could drift
// from it and leave the token without meaning.
constexpr vesk_mapper::vesk_mapper_entry fallback_row_at_the_token(std::size_t n) {
  // For n = 127 this gives "zzzzzzzz", 63 times 'p' and "_2faa_tx", with id 127. For any smaller n
  // the token has no effect.
  return fallback_row(n, kFallbackToken);
}
using FallbackAt128 = Table<fallback_row_at_the_token, std::make_index_sequence<kFallbackRows>>;
// The same rows with token 0, which a seed without buckets places in 4096 slots.
constexpr vesk_mapper::vesk_mapper_entry fallback_row_at_token_0(std::size_t n) {
  // Token 0 is spelled "aaaa", so row 127 ends in "_aaaa_tx"; the other 127 rows are the same as
  // in FallbackAt128, which makes the two tables differ in four characters of one name. That is
  // enough to give another digest, and with it other seeds. That a seed without buckets places
  // this table agrees with kFallbackToken being above 0, as the search starts at token 0 and would
  // have stopped there otherwise. If the token is searched for again and comes out as 0, the two
  // tables become the same.
  return fallback_row(n, 0);
}
using EdgesIn4096Slots = Table<fallback_row_at_token_0, std::make_index_sequence<kFallbackRows>>;

}  // namespace generated

#endif  // VESKMAPPER_TESTS_SUPPORT_CRAFTED_TABLES_H_
