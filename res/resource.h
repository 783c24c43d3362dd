/*
 * Gives names to the numbers of the program's strings, menus, dialogs, bitmaps, controls and
 * commands. Windows looks a resource up by type and number, so a dialog, a bitmap and a string may
 * share one number, while two strings may not. Control ids need to differ only within one dialog,
 * and a command id can also carry a string, its status-bar prompt. The groups follow the parts of
 * the program and not the numbers, so a free number has to be looked for in the whole list.
 */
#pragma once
// Resource ids of the program. The framework's own ids (0xE000 and above)
// keep the numbers the framework gives them.

#define IDR_MAINFRAME 128

// Project document: title of the summary record of a measurement list
#define IDS_AVERAGE 133

// Report-type descriptor: default captions of the report head
#define IDS_DESCRIPTION_LABEL 168
// The captions from 168 to 175 are spread over three groups: 170 stands with the application
// shell's ids and 172 to 175 with the test reports'. The remarks caption is outside that run, at
// 265.
#define IDS_OBJECT_LABEL 169
#define IDS_REPORT_NO_LABEL 171
#define IDS_REMARKS_LABEL 265

// 57344 is 0xE000, the lower end of the framework's range. Some framework ids are written here in
// decimal and others in hexadecimal, so bring both to one notation before taking a number as free.
#define AFX_IDS_APP_TITLE 57344
#define AFX_IDS_IDLEMESSAGE 57345

// Framework: file and archive error messages ("%1" is the file or class).
#define AFX_IDS_UNNAMED_FILE 0xF00F
// 0xF104 is 61700. It falls between AFX_IDP_ASK_TO_SAVE (61699) and AFX_IDP_FAILED_TO_START_PRINT
// (61702), which are defined further down in decimal.
#define AFX_IDP_FAILED_MEMORY_ALLOC 0xF104
// Base of the file errors. The framework adds the cause of a CFileException to this number to find
// its message, so the order up to AFX_IDP_FILE_EOF has to match the causes: fileNotFound is 2 and
// gives 0xF182, endOfFile is 14 and gives 0xF18E. Renumbering one of them would show the text of
// another error.
#define AFX_IDP_FILE_NONE 0xF180
#define AFX_IDP_FILE_GENERIC 0xF181
#define AFX_IDP_FILE_NOT_FOUND 0xF182
#define AFX_IDP_FILE_BAD_PATH 0xF183
#define AFX_IDP_FILE_TOO_MANY_OPEN 0xF184
#define AFX_IDP_FILE_ACCESS_DENIED 0xF185
#define AFX_IDP_FILE_INVALID_FILE 0xF186
#define AFX_IDP_FILE_REMOVE_CURRENT 0xF187
#define AFX_IDP_FILE_DIR_FULL 0xF188
#define AFX_IDP_FILE_BAD_SEEK 0xF189
#define AFX_IDP_FILE_HARD_IO 0xF18A
#define AFX_IDP_FILE_SHARING 0xF18B
#define AFX_IDP_FILE_LOCKING 0xF18C
#define AFX_IDP_FILE_DISKFULL 0xF18D
#define AFX_IDP_FILE_EOF 0xF18E
// The same scheme for the causes of a CArchiveException, counted from 0xF1A0: endOfFile is 3 and
// gives 0xF1A3, badSchema is 7 and gives 0xF1A7.
#define AFX_IDP_ARCH_NONE 0xF1A0
#define AFX_IDP_ARCH_GENERIC 0xF1A1
#define AFX_IDP_ARCH_READONLY 0xF1A2
#define AFX_IDP_ARCH_ENDOFFILE 0xF1A3
#define AFX_IDP_ARCH_WRITEONLY 0xF1A4
#define AFX_IDP_ARCH_BADINDEX 0xF1A5
#define AFX_IDP_ARCH_BADCLASS 0xF1A6
#define AFX_IDP_ARCH_BADSCHEMA 0xF1A7

// ---- Method catalogue of the new-project dialog (newproject/) ----
// Texts of the method tree: node texts, titles, sub-titles, graph titles,
// tree titles and template names. Ids below 9000 are the program's fixed
// numbers; 9000 to 9299 are the catalogue's own.
#define IDS_AIRBORNE                             131
#define IDS_IMPACT                               132
#define IDS_TOTAL_LOSS_FACTOR                    141
#define IDS_SUBTITLE_ROOMS                       166
#define IDS_SUBTITLE_FLOORS                      167
#define IDS_GRAPH_APP_SRI                        184
#define IDS_GRAPH_NORM_IMPACT                    186
#define IDS_FIELD                                190
#define IDS_FACADE                               199
#define IDS_LOUDSPEAKER                          200
#define IDS_ROAD_TRAFFIC                         204
#define IDS_AIR_TRAFFIC                          205
#define IDS_RAILWAY_TRAFFIC                      206
#define IDS_GRAPH_NORM_LEVDIFF                   207
#define IDS_GRAPH_STD_LEVDIFF                    208
#define IDS_GRAPH_STD_IMPACT                     209
#define IDS_SUBTITLE_FACADES                     210
#define IDS_MRU_ROOT                             211
// This title covers the method as a whole and is not paired with a template name. The two variants
// after it are: 221 with 311 and 222 with 309.
#define IDS_OEN140_4_APP_SRI                     220
#define IDS_OEN140_4_APP_SRI_ROOM                221
#define IDS_OEN140_4_APP_SRI_ELEMENT             222
#define IDS_OEN140_4_NORM_LEVDIFF                223
#define IDS_OEN140_4_STD_LEVDIFF                 224
#define IDS_OEN140_7_STD_IMPACT                  225
#define IDS_OEN140_5_APP_SRI                     226
#define IDS_OEN140_5_NORM_LEVDIFF                227
#define IDS_OEN140_5_STD_LEVDIFF                 228
#define IDS_OEN140_7_NORM_IMPACT                 229
// The template names do not keep the order of the titles 220 to 229, so the pairs can only be made
// by name: 223 goes with 322, 224 with 341, 225 with 338 and 229 with 320.
#define IDS_TPL_OEN140_4_APP_SRI_ELEMENT         309
#define IDS_TPL_OEN140_4_APP_SRI_ROOM            311
#define IDS_TPL_OEN140_7_NORM_IMPACT             320
#define IDS_TPL_OEN140_4_NORM_LEVDIFF            322
#define IDS_TPL_OEN140_7_STD_IMPACT              338
#define IDS_TPL_OEN140_4_STD_LEVDIFF             341
// Out of numeric order here: 626 lies above the laboratory ids that follow and next to the table
// legends that end at 622.
#define IDS_SUBTITLE_FACADE_16283                626
#define IDS_LABORATORY                           368
#define IDS_LAB_ISO140_6_NORM_IMPACT             369
#define IDS_SUBTITLE_LAB_FLOORS                  370
#define IDS_TPL_LAB_ISO140_6_NORM_IMPACT         371
// In the laboratory entries a template name lies close after its title, but at no fixed distance:
// 374 and 378 are 4 apart, 380 and 382 only 2, and 471 and 474 are 3.
#define IDS_LAB_ISO140_3_SRI                     374
#define IDS_LAB_ISO140_3_APP_SRI                 375
#define IDS_SUBTITLE_LAB_ELEMENTS                376
#define IDS_GRAPH_SRI                            377
#define IDS_TPL_LAB_ISO140_3_SRI                 378
#define IDS_TPL_LAB_ISO140_3_APP_SRI             379
#define IDS_LAB_ISO140_9_CEILING                 380
#define IDS_GRAPH_CEILING_LEVDIFF                381
#define IDS_TPL_LAB_ISO140_9_CEILING             382
#define IDS_LAB_ISO140_10_ELEMENT                383
#define IDS_GRAPH_ELEMENT_LEVDIFF                384
#define IDS_TPL_LAB_ISO140_10_ELEMENT            385
#define IDS_LAB_ISO140_8_REDUCT_IMPACT           408
#define IDS_SUBTITLE_LAB_HEAVY_FLOOR             409
#define IDS_TPL_LAB_ISO140_8_REDUCT_IMPACT       410
#define IDS_GRAPH_REDUCT_IMPACT                  412
#define IDS_LAB_ISO140_16_IMPROVE                471
#define IDS_SUBTITLE_LAB_LINING                  472
#define IDS_GRAPH_IMPROVE                        473
#define IDS_TPL_LAB_ISO140_16_IMPROVE            474
#define IDS_LAB_ISO140_11_REDUCT_IMPACT          477
#define IDS_SUBTITLE_LAB_LIGHT_FLOOR             478
#define IDS_GRAPH_REDUCT_IMPACT_LIGHT            479
#define IDS_TPL_LAB_ISO140_11_REDUCT_IMPACT      480
// Four pairs in which the _IMPACT text is always one above its partner: titles 485 and 486,
// sub-titles 487 and 488, graph titles 489 and 490, templates 491 and 492. A title and its
// template are 6 apart.
#define IDS_LAB_ISO10848_FLANK                   485
#define IDS_LAB_ISO10848_FLANK_IMPACT            486
#define IDS_SUBTITLE_LAB_FLANK                   487
#define IDS_SUBTITLE_LAB_FLANK_IMPACT            488
#define IDS_GRAPH_FLANK                          489
#define IDS_GRAPH_FLANK_IMPACT                   490
#define IDS_TPL_LAB_ISO10848_FLANK               491
#define IDS_TPL_LAB_ISO10848_FLANK_IMPACT        492
// The two loss-factor methods each take a title with the template directly after it, 494 with 495
// and 498 with 499. The numbers between them are used by a comment text and a correction text of
// other groups.
#define IDS_LAB_ISO140_3_LOSS                    494
#define IDS_TPL_LAB_ISO140_3_LOSS                495
#define IDS_LAB_ISO10140_4_LOSS                  498
#define IDS_TPL_LAB_ISO10140_4_LOSS              499
#define IDS_LAB_ISO10140_2_SRI                   500
#define IDS_LAB_ISO10140_2_APP_SRI               501
#define IDS_TPL_LAB_ISO10140_2_SRI               502
#define IDS_TPL_LAB_ISO10140_2_APP_SRI           503
#define IDS_LAB_ISO10140_2_ELEMENT               504
#define IDS_TPL_LAB_ISO10140_2_ELEMENT           505
#define IDS_LAB_ISO10140_IMPROVE                 509
#define IDS_TPL_LAB_ISO10140_IMPROVE             510
#define IDS_LAB_ISO10140_3_NORM_IMPACT           511
#define IDS_TPL_LAB_ISO10140_3_NORM_IMPACT       512
// This method has two texts, one with _TITLE in its name and one without, with the template
// between them: 513, 514, 515. The light floor repeats the pattern three higher, at 516, 517 and
// 518, so take care which of the two a caller loads.
#define IDS_LAB_ISO10140_REDUCT_HEAVY_TITLE      513
#define IDS_TPL_LAB_ISO10140_REDUCT_HEAVY        514
#define IDS_LAB_ISO10140_REDUCT_HEAVY            515
#define IDS_LAB_ISO10140_REDUCT_LIGHT_TITLE      516
#define IDS_TPL_LAB_ISO10140_REDUCT_LIGHT        517
#define IDS_LAB_ISO10140_REDUCT_LIGHT            518
// The _SINGLE variants run from 519 to 524 as title and template in turn, so an odd number is a
// title and the even number after it is its template.
#define IDS_LAB_ISO10140_2_SRI_SINGLE            519
#define IDS_TPL_LAB_ISO10140_2_SRI_SINGLE        520
#define IDS_LAB_ISO10140_2_APP_SRI_SINGLE        521
#define IDS_TPL_LAB_ISO10140_2_APP_SRI_SINGLE    522
#define IDS_LAB_ISO10140_2_ELEMENT_SINGLE        523
#define IDS_TPL_LAB_ISO10140_2_ELEMENT_SINGLE    524
#define IDS_LAB_NFS31_074                        525
#define IDS_SUBTITLE_LAB_COVERING_ROOM           526
#define IDS_TPL_LAB_NFS31_074                    527
// The two ASTM laboratory blocks are not laid out alike. Here the template is 558 and the _LAB_
// text 559, while in the block from 562 the _LAB_ text comes first, at 564, and the template
// follows at 565. A fixed offset between the blocks would swap the two.
#define IDS_ASTM_TL                              556
#define IDS_SUBTITLE_ASTM_E90                    557
#define IDS_TPL_ASTM_E90                         558
#define IDS_LAB_ASTM_E90                         559
#define IDS_ASTM_LN                              562
#define IDS_SUBTITLE_ASTM_E492                   563
#define IDS_LAB_ASTM_E492                        564
#define IDS_TPL_ASTM_E492                        565
// Titles and their templates are not a fixed distance apart. 9000 and 9001 go with 9018 and 9019,
// which is 18 higher. The staggered title 9002 is not paired with a template name, so from 9003 on
// the distance is 17: 9003 goes with 9020 and 9006 with 9023.
#define IDS_ISO16283_1_APP_SRI                   9000
#define IDS_ISO16283_1_STD_LEVDIFF               9001
#define IDS_ISO16283_1_APP_SRI_STAGGERED         9002
#define IDS_ISO16283_1_APP_SRI_LOWFREQ           9003
#define IDS_ISO16283_1_STD_LEVDIFF_LOWFREQ       9004
#define IDS_ISO16283_1_APP_SRI_SINGLE            9005
#define IDS_ISO16283_1_STD_LEVDIFF_SINGLE        9006
// As with the ÖNORM title 220, the method as a whole is not paired with a template name. From the
// next title the distance is 16: 9008 goes with 9024 and 9011 with 9027.
#define IDS_ISO140_4_APP_SRI                     9007
#define IDS_ISO140_4_APP_SRI_ROOM                9008
#define IDS_ISO140_4_APP_SRI_ELEMENT             9009
#define IDS_ISO140_4_NORM_LEVDIFF                9010
#define IDS_ISO140_4_STD_LEVDIFF                 9011
// The impact titles 9012 to 9017 and their templates 9028 to 9033 stand in the same order, 16
// apart, so 9015 goes with 9031. A title put in between would have to be matched in both runs.
#define IDS_ISO16283_2_NORM_IMPACT               9012
#define IDS_ISO16283_2_STD_IMPACT                9013
#define IDS_ISO16283_2_NORM_IMPACT_LOWFREQ       9014
#define IDS_ISO16283_2_STD_IMPACT_LOWFREQ        9015
#define IDS_ISO140_7_NORM_IMPACT                 9016
#define IDS_ISO140_7_STD_IMPACT                  9017
#define IDS_TPL_ISO16283_1_APP_SRI               9018
#define IDS_TPL_ISO16283_1_STD_LEVDIFF           9019
#define IDS_TPL_ISO16283_1_APP_SRI_LOWFREQ       9020
#define IDS_TPL_ISO16283_1_STD_LEVDIFF_LOWFREQ   9021
#define IDS_TPL_ISO16283_1_APP_SRI_SINGLE        9022
#define IDS_TPL_ISO16283_1_STD_LEVDIFF_SINGLE    9023
#define IDS_TPL_ISO140_4_APP_SRI_ROOM            9024
#define IDS_TPL_ISO140_4_APP_SRI_ELEMENT         9025
#define IDS_TPL_ISO140_4_NORM_LEVDIFF            9026
#define IDS_TPL_ISO140_4_STD_LEVDIFF             9027
#define IDS_TPL_ISO16283_2_NORM_IMPACT           9028
#define IDS_TPL_ISO16283_2_STD_IMPACT            9029
#define IDS_TPL_ISO16283_2_NORM_IMPACT_LOWFREQ   9030
#define IDS_TPL_ISO16283_2_STD_IMPACT_LOWFREQ    9031
#define IDS_TPL_ISO140_7_NORM_IMPACT             9032
#define IDS_TPL_ISO140_7_STD_IMPACT              9033
// Nine façade titles in three groups of three: ISO 16283-3, its low-frequency form and ISO 140-5.
// In each group the order is apparent reduction index, normalized and standardized level
// difference. The template names of each noise source below repeat this order.
#define IDS_ISO16283_3_APP_SRI                   9034
#define IDS_ISO16283_3_NORM_LEVDIFF              9035
#define IDS_ISO16283_3_STD_LEVDIFF               9036
#define IDS_ISO16283_3_APP_SRI_LOWFREQ           9037
#define IDS_ISO16283_3_NORM_LEVDIFF_LOWFREQ      9038
#define IDS_ISO16283_3_STD_LEVDIFF_LOWFREQ       9039
#define IDS_ISO140_5_APP_SRI                     9040
#define IDS_ISO140_5_NORM_LEVDIFF                9041
#define IDS_ISO140_5_STD_LEVDIFF                 9042
// Start of a regular block of 36 template names: four sources (loudspeaker, road, rail, air) with
// nine ids each, in the order of the titles from 9034. An id is 9043 + 9 * source + 3 * group +
// quantity, counting from 0. Rail with the low-frequency standardized level difference gives 9043
// + 18 + 3 + 2 = 9066.
#define IDS_TPL_ISO_LS_APP_SRI_16283_3           9043
#define IDS_TPL_ISO_LS_NORM_LEVDIFF_16283_3      9044
#define IDS_TPL_ISO_LS_STD_LEVDIFF_16283_3       9045
#define IDS_TPL_ISO_LS_APP_SRI_16283_3_LOWFREQ   9046
#define IDS_TPL_ISO_LS_NORM_LEVDIFF_16283_3_LOWFREQ 9047
#define IDS_TPL_ISO_LS_STD_LEVDIFF_16283_3_LOWFREQ 9048
#define IDS_TPL_ISO_LS_APP_SRI_140_5             9049
#define IDS_TPL_ISO_LS_NORM_LEVDIFF_140_5        9050
#define IDS_TPL_ISO_LS_STD_LEVDIFF_140_5         9051
#define IDS_TPL_ISO_ROAD_APP_SRI_16283_3         9052
#define IDS_TPL_ISO_ROAD_NORM_LEVDIFF_16283_3    9053
#define IDS_TPL_ISO_ROAD_STD_LEVDIFF_16283_3     9054
#define IDS_TPL_ISO_ROAD_APP_SRI_16283_3_LOWFREQ 9055
#define IDS_TPL_ISO_ROAD_NORM_LEVDIFF_16283_3_LOWFREQ 9056
#define IDS_TPL_ISO_ROAD_STD_LEVDIFF_16283_3_LOWFREQ 9057
#define IDS_TPL_ISO_ROAD_APP_SRI_140_5           9058
#define IDS_TPL_ISO_ROAD_NORM_LEVDIFF_140_5      9059
#define IDS_TPL_ISO_ROAD_STD_LEVDIFF_140_5       9060
#define IDS_TPL_ISO_RAIL_APP_SRI_16283_3         9061
#define IDS_TPL_ISO_RAIL_NORM_LEVDIFF_16283_3    9062
#define IDS_TPL_ISO_RAIL_STD_LEVDIFF_16283_3     9063
#define IDS_TPL_ISO_RAIL_APP_SRI_16283_3_LOWFREQ 9064
#define IDS_TPL_ISO_RAIL_NORM_LEVDIFF_16283_3_LOWFREQ 9065
#define IDS_TPL_ISO_RAIL_STD_LEVDIFF_16283_3_LOWFREQ 9066
#define IDS_TPL_ISO_RAIL_APP_SRI_140_5           9067
#define IDS_TPL_ISO_RAIL_NORM_LEVDIFF_140_5      9068
#define IDS_TPL_ISO_RAIL_STD_LEVDIFF_140_5       9069
#define IDS_TPL_ISO_AIR_APP_SRI_16283_3          9070
#define IDS_TPL_ISO_AIR_NORM_LEVDIFF_16283_3     9071
#define IDS_TPL_ISO_AIR_STD_LEVDIFF_16283_3      9072
#define IDS_TPL_ISO_AIR_APP_SRI_16283_3_LOWFREQ  9073
#define IDS_TPL_ISO_AIR_NORM_LEVDIFF_16283_3_LOWFREQ 9074
#define IDS_TPL_ISO_AIR_STD_LEVDIFF_16283_3_LOWFREQ 9075
#define IDS_TPL_ISO_AIR_APP_SRI_140_5            9076
#define IDS_TPL_ISO_AIR_NORM_LEVDIFF_140_5       9077
#define IDS_TPL_ISO_AIR_STD_LEVDIFF_140_5        9078
// The ÖNORM block has only the ISO 140-5 group, so a source takes three ids instead of nine: 9079
// + 3 * source + quantity. Air traffic with the normalized level difference gives 9079 + 9 + 1 =
// 9089.
#define IDS_TPL_OEN_LS_APP_SRI_140_5             9079
#define IDS_TPL_OEN_LS_NORM_LEVDIFF_140_5        9080
#define IDS_TPL_OEN_LS_STD_LEVDIFF_140_5         9081
#define IDS_TPL_OEN_ROAD_APP_SRI_140_5           9082
#define IDS_TPL_OEN_ROAD_NORM_LEVDIFF_140_5      9083
#define IDS_TPL_OEN_ROAD_STD_LEVDIFF_140_5       9084
#define IDS_TPL_OEN_RAIL_APP_SRI_140_5           9085
#define IDS_TPL_OEN_RAIL_NORM_LEVDIFF_140_5      9086
#define IDS_TPL_OEN_RAIL_STD_LEVDIFF_140_5       9087
#define IDS_TPL_OEN_AIR_APP_SRI_140_5            9088
#define IDS_TPL_OEN_AIR_NORM_LEVDIFF_140_5       9089
#define IDS_TPL_OEN_AIR_STD_LEVDIFF_140_5        9090
// Eight titles stand against eleven template names from 9099 on, because the façade templates are
// further divided by standard and by source. Only the impact pairs at the end are at a fixed
// distance, 11: 9097 with 9108 and 9098 with 9109.
#define IDS_SIA2006_STD_LEVDIFF                  9091
#define IDS_LOW_FREQ_EMISSIONS                   9092
#define IDS_SIA2006_LS_STD_LEVDIFF               9093
#define IDS_TRAFFIC_NOISE                        9094
#define IDS_SIA2006_16283_3_TITLE                9095
#define IDS_SIA1988_STD_LEVDIFF                  9096
#define IDS_SIA2006_STD_IMPACT                   9097
#define IDS_SIA1988_STD_IMPACT                   9098
#define IDS_TPL_SIA2006_STD_LEVDIFF              9099
#define IDS_TPL_SIA2006_LOW_STD_LEVDIFF          9100
#define IDS_TPL_SIA2006_LS_STD_LEVDIFF           9101
#define IDS_TPL_SIA2006_LS16283_STD_LEVDIFF      9102
#define IDS_TPL_SIA2006_TR16283_STD_LEVDIFF      9103
#define IDS_TPL_SIA2006_LSISO_STD_LEVDIFF        9104
#define IDS_TPL_SIA2006_TRISO_STD_LEVDIFF        9105
#define IDS_TPL_SIA1988_STD_LEVDIFF              9106
#define IDS_TPL_SIA1988_LS_STD_LEVDIFF           9107
#define IDS_TPL_SIA2006_STD_IMPACT               9108
#define IDS_TPL_SIA1988_STD_IMPACT               9109
// Six titles and, in the same order, six templates 6 higher: 9110 goes with 9116 and 9115 with
// 9121.
#define IDS_BS140_4_STD_LEVDIFF                  9110
#define IDS_BS16283_1_BB93                       9111
#define IDS_BS140_4_BB93                         9112
#define IDS_BS140_7_STD_IMPACT                   9113
#define IDS_BS16283_2_BB93                       9114
#define IDS_BS140_7_BB93                         9115
#define IDS_TPL_BS140_4_STD_LEVDIFF              9116
#define IDS_TPL_BS16283_1_BB93                   9117
#define IDS_TPL_BS140_4_BB93                     9118
#define IDS_TPL_BS140_7_STD_IMPACT               9119
#define IDS_TPL_BS16283_2_BB93                   9120
#define IDS_TPL_BS140_7_BB93                     9121
// The door, level-difference and loudspeaker-range texts have their templates 9 higher, so 9122
// goes with 9131 and 9125 with 9134. Title 9126 is not paired with a template name, which moves
// the last pair to a distance of 8: 9127 with 9135.
#define IDS_DIN4109_4_DOOR                       9122
#define IDS_DIN4109_4_NORM_LEVDIFF               9123
#define IDS_LS_CLOSE_RANGE                       9124
#define IDS_LS_FAR_RANGE                         9125
#define IDS_DIN4109_4_APP_SRI                    9126
#define IDS_DIN4109_11_DOOR                      9127
#define IDS_SUBTITLE_DOORS                       9128
#define IDS_SUBTITLE_CLOSE_RANGE                 9129
#define IDS_SUBTITLE_FAR_RANGE                   9130
#define IDS_TPL_DIN4109_4_DOOR                   9131
#define IDS_TPL_DIN4109_4_NORM_LEVDIFF           9132
#define IDS_TPL_DIN4109_4_CLOSE_RANGE            9133
#define IDS_TPL_DIN4109_4_FAR_RANGE              9134
#define IDS_TPL_DIN4109_11_DOOR                  9135
// Each of the five ASTM field ratings has three texts in the same order: the one naming the
// standard, the one without it 5 higher, and the template 12 higher. For E336_NR these are 9138,
// 9143 and 9150.
#define IDS_ASTM_E336_ATL                        9136
#define IDS_ASTM_E336_NNR                        9137
#define IDS_ASTM_E336_NR                         9138
#define IDS_ASTM_E1007_ANISPL                    9139
#define IDS_ASTM_E1007_RTNISPL                   9140
#define IDS_ASTM_ATL                             9141
#define IDS_ASTM_NNR                             9142
#define IDS_ASTM_NR                              9143
#define IDS_ASTM_ANISPL                          9144
#define IDS_ASTM_RTNISPL                         9145
#define IDS_SUBTITLE_ASTM_E336                   9146
#define IDS_SUBTITLE_ASTM_E1007                  9147
#define IDS_TPL_ASTM_E336_ATL                    9148
#define IDS_TPL_ASTM_E336_NNR                    9149
#define IDS_TPL_ASTM_E336_NR                     9150
#define IDS_TPL_ASTM_E1007_ANISPL                9151
#define IDS_TPL_ASTM_E1007_RTNISPL               9152
// Two editions alternate in this run, and the year in the name tells them apart. The template is 4
// higher than the title: 9153 goes with 9157 and 9156 with 9160.
#define IDS_SS2015_STD_LEVDIFF                   9153
#define IDS_SS2004_APP_SRI                       9154
#define IDS_SS2015_STD_IMPACT                    9155
#define IDS_SS2004_NORM_IMPACT                   9156
#define IDS_TPL_SS2015_STD_LEVDIFF               9157
#define IDS_TPL_SS2004_APP_SRI                   9158
#define IDS_TPL_SS2015_STD_IMPACT                9159
#define IDS_TPL_SS2004_NORM_IMPACT               9160
#define IDS_ABSORPTION                           9161
// The three absorption methods from here have their templates 6 higher, with the sub-title and the
// two graph titles between the runs: 9162 goes with 9168 and 9164 with 9170.
#define IDS_ISO354_1993                          9162
#define IDS_ISO354_2003                          9163
#define IDS_ISO11654                             9164
#define IDS_SUBTITLE_ABSORPTION                  9165
#define IDS_GRAPH_ALPHA_S                        9166
#define IDS_GRAPH_ALPHA_P                        9167
#define IDS_TPL_ISO354_1993                      9168
#define IDS_TPL_ISO354_2003                      9169
#define IDS_TPL_ISO11654                         9170
#define IDS_INTENSITY                            9171
// Four intensity methods with their templates 7 higher: 9172 goes with 9179 and 9175 with 9182.
// The two graph titles between them are shared out by quantity, one for reduction indices and one
// for level differences.
#define IDS_ISO15186_APP_SRI                     9172
#define IDS_ISO15186_FLANK_SRI                   9173
#define IDS_ISO15186_NORM_LEVDIFF                9174
#define IDS_ISO15186_ELEMENT_LEVDIFF             9175
#define IDS_SUBTITLE_INTENSITY                   9176
#define IDS_GRAPH_INTENSITY_SRI                  9177
#define IDS_GRAPH_INTENSITY_LEVDIFF              9178
#define IDS_TPL_ISO15186_APP_SRI                 9179
#define IDS_TPL_ISO15186_FLANK_SRI               9180
#define IDS_TPL_ISO15186_NORM_LEVDIFF            9181
#define IDS_TPL_ISO15186_ELEMENT_LEVDIFF         9182
#define IDS_MODIFIED_PREFIX                      9183
// A text of its own beside IDS_TREE_MULTIPLOT (134). The same holds for intensity (9171 and 533)
// and reverberation (9196 and 154), so a new wording in the catalogue does not reach the tree.
#define IDS_MULTIPLOT                            9184
#define IDS_IMPACT_AIRBORNE                      9185
// The template names with _IA_ are for the combined impact and airborne projects. The first four
// cover the field methods, the next two the laboratory methods, and the two DIN ones follow apart
// at 9194 and 9195, after their titles.
#define IDS_TPL_IA_ISO16283_2_NORM               9186
#define IDS_TPL_IA_ISO16283_2_STD                9187
#define IDS_TPL_IA_ISO140_7_NORM                 9188
#define IDS_TPL_IA_ISO140_7_STD                  9189
#define IDS_TPL_IA_ISO10140_3_NORM               9190
#define IDS_TPL_IA_ISO140_6_NORM                 9191
#define IDS_DIN4109_4_NORM_IMPACT                9192
#define IDS_DIN4109_4_STD_IMPACT                 9193
#define IDS_TPL_IA_DIN4109_4_NORM                9194
#define IDS_TPL_IA_DIN4109_4_STD                 9195
#define IDS_REVERBERATION                        9196
#define IDS_DIN52216                             9197
#define IDS_DIN_EN_ISO3382                       9198
#define IDS_GRAPH_REVERBERATION                  9199
#define IDS_TPL_DIN52216                         9200
// The highest number the catalogue uses. Its range goes on to 9299, so a new catalogue text can
// take 9202; 9300 already belongs to the tree.
#define IDS_TPL_DIN_EN_ISO3382                   9201
// ---- end of the method catalogue ----

// Instrument-file readers
#define IDS_FILTER_THIRD_OCTAVE 241
#define IDS_PRIMARY_NOT_AVAILABLE 274
#define IDS_SECONDARY_NOT_AVAILABLE 275
// These two noise names are texts of the program, but their numbers are 0xF006 and 0xF007, inside
// the framework's range and between AFX_IDS_ALLFILTER (0xF004) and AFX_IDS_UNNAMED_FILE (0xF00F).
// A framework text added there has to pass over them.
#define IDS_NOISE_PINK 61446
#define IDS_NOISE_TRAFFIC 61447

// --- The framework's ids (window layer) -------------------------------------
// Commands, window ids and texts of the framework, with the numbers the
// framework's resources have always had.

// Texts
#define AFX_IDS_OPENFILE 61440
#define AFX_IDS_SAVEFILE 61441
#define AFX_IDS_UNTITLED 61443
#define AFX_IDS_ALLFILTER 61444
#define AFX_IDS_HIDE 61457
// 61215 is 0xEF1F, well below the other texts of this group, which start at 0xF000.
#define AFX_IDS_MDICHILD 61215
#define AFX_IDP_INVALID_FILENAME 61696
#define AFX_IDP_FAILED_TO_OPEN_DOC 61697
#define AFX_IDP_FAILED_TO_SAVE_DOC 61698
// The question whether to save a changed document; the framework puts the document's name in for
// "%1", so the text needs that mark to say which document is meant.
#define AFX_IDP_ASK_TO_SAVE 61699
// Listed with the other document errors but numbered after the printing, help and command
// failures, so the lines here are not in numeric order.
#define AFX_IDP_FAILED_TO_CREATE_DOC 61706
#define AFX_IDP_FAILED_TO_START_PRINT 61702
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 61703
#define AFX_IDP_INTERNAL_FAILURE 61704
#define AFX_IDP_COMMAND_FAILURE 61705
// Messages of the dialog data exchange. The framework shows one when a control's text cannot be
// read as the type its variable needs, or breaks a limit, and then puts the focus back on that
// control.
#define AFX_IDP_PARSE_INT 61712
#define AFX_IDP_PARSE_REAL 61713
// The range messages take two values, the lowest in "%1" and the highest in "%2". A translated
// text may change their order but has to keep both marks.
#define AFX_IDP_PARSE_INT_RANGE 61714
#define AFX_IDP_PARSE_REAL_RANGE 61715
#define AFX_IDP_PARSE_STRING_SIZE 61716
#define AFX_IDP_PARSE_RADIO_BUTTON 61717

// Status-bar indicators
#define ID_INDICATOR_EXT 59136
// The framework uses an indicator's id twice: as the pane's command id, through which the key
// state is updated, and as the id of the string that gives the pane its text and its width. A pane
// therefore needs a string with the same number.
#define ID_INDICATOR_CAPS 59137
#define ID_INDICATOR_NUM 59138
#define ID_INDICATOR_SCRL 59139
#define ID_INDICATOR_OVR 59140
#define ID_INDICATOR_REC 59141

// Commands
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_CLOSE 57602
#define ID_FILE_SAVE 57603
#define ID_FILE_SAVE_AS 57604
#define ID_FILE_PAGE_SETUP 57605
#define ID_FILE_PRINT_SETUP 57606
#define ID_FILE_PRINT 57607
#define ID_FILE_PRINT_DIRECT 57608
#define ID_FILE_PRINT_PREVIEW 57609
#define ID_OLE_INSERT_NEW 57856
// First of 16 consecutive ids for the list of recent files, up to ID_FILE_MRU_FILE16 at 57631.
// Entry n has the id 57615 + n, so the fifth entry is 57620 although it has no name here.
// ID_EDIT_CLEAR follows directly at 57632, which leaves no room for a longer list.
#define ID_FILE_MRU_FILE1 57616
#define ID_FILE_MRU_FILE2 57617
#define ID_FILE_MRU_FILE3 57618
#define ID_FILE_MRU_FILE4 57619
#define ID_FILE_MRU_FILE16 57631
#define ID_EDIT_CLEAR 57632
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_FIND 57636
#define ID_EDIT_PASTE 57637
#define ID_EDIT_PASTE_LINK 57638
#define ID_EDIT_PASTE_SPECIAL 57639
#define ID_EDIT_REPLACE 57641
#define ID_EDIT_SELECT_ALL 57642
#define ID_EDIT_UNDO 57643
#define ID_EDIT_REDO 57644
// The same number as AFX_IDM_WINDOW_FIRST. The Window menu's commands occupy a range of 16 ids,
// 57648 to 57663, and ID_APP_ABOUT starts right after it at 57664.
#define ID_WINDOW_NEW 57648
#define ID_WINDOW_ARRANGE 57649
#define ID_WINDOW_CASCADE 57650
#define ID_WINDOW_TILE_HORZ 57651
#define ID_WINDOW_TILE_VERT 57652
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_HELP_INDEX 57666
#define ID_HELP_FINDER 57667
#define ID_CONTEXT_HELP 57669
#define ID_HELP 57670
#define ID_NEXT_PANE 57680
#define ID_PREV_PANE 57681
// Equal on purpose to AFX_IDW_TOOLBAR, as ID_VIEW_STATUS_BAR is to AFX_IDW_STATUS_BAR. The
// framework's handler for these commands looks for the control bar whose window id is the command
// id and shows or hides it, so a command and its bar have to be changed together.
#define ID_VIEW_TOOLBAR 59392
#define ID_VIEW_STATUS_BAR 59393

// The Window menu: its commands and the ids of its child-window entries
#define AFX_IDM_WINDOW_FIRST 57648
#define AFX_IDM_WINDOW_LAST 57663
// Windows numbers the child-window entries of the Window menu upwards from this id, so no command
// may lie above it. 65280 is 0xFF00, which leaves 256 ids up to the largest value a command id can
// have.
#define AFX_IDM_FIRST_MDICHILD 65280

// The list of every window behind the Window menu's "More Windows..."
#define AFX_IDD_MORE_WINDOWS 30736
// Directly after the id of its dialog. The pair lies below 0x8000 and so stays out of the
// commands' range, which starts at 32768.
#define AFX_IDC_WINDOW_LIST 30737

// Windows
#define AFX_IDW_TOOLBAR 59392
#define AFX_IDW_STATUS_BAR 59393
// Panes of a splitter window are numbered from here as row * 16 + column. Row 1, column 2 gives
// 59648 + 18 = 59666, and 16 rows of 16 columns end exactly at AFX_IDW_PANE_LAST.
#define AFX_IDW_PANE_FIRST 59648
#define AFX_IDW_PANE_LAST 59903

// --- Control bars (window layer) ---------------------------------------------
// The frame's dock bars, one per edge, and the bar that hosts a dialog.
#define AFX_IDW_DIALOGBAR 59397
// The four edges take consecutive ids in the order top, left, right, bottom. AFX_IDW_DOCKBAR_FLOAT
// continues the run at 59423 for the dock bar inside a floating frame.
#define AFX_IDW_DOCKBAR_TOP 59419
#define AFX_IDW_DOCKBAR_LEFT 59420
#define AFX_IDW_DOCKBAR_RIGHT 59421
#define AFX_IDW_DOCKBAR_BOTTOM 59422

// Import of files into a project
#define IDS_ERROR_CODE 237
#define IDS_INVALID_DATA_FORMAT 269
#define IDS_COMMENT 493
#define IDS_CONVERTER_CANNOT_OPEN 685
#define IDS_CONVERTER_CANNOT_WRITE 686
#define IDS_CONVERTER_UNKNOWN_ERROR 687
// The numbers 9670 to 9679 are shared between this group and the application shell: 9673 to 9676,
// 9678 and 9679 are here, while 9670 to 9672 and 9677 are there.
#define IDS_NOT_A_MEASUREMENT_FILE 9673
#define IDS_UNKNOWN_IMPORT_EXTENSION 9674
#define IDS_IMPORTED_FORMATS 9675
#define IDS_CONVERTER_FAILED 9676
#define IDS_DAMAGED_MEASUREMENT_ARCHIVE 9678
#define IDS_NO_CHANNEL1_MEASUREMENT 9679

// Calculation engine: the result pass
#define IDS_NOT_IMPLEMENTED 160

// ---- Main frame, tree bar and project windows (app/) ----
// Resource sets: the main frame (IDR_MAINFRAME: title, menu, accelerators,
// standard toolbar), the Word toolbar, the project windows' menu, the tree
// bar's dialog and image list.
#define IDR_PROJECTMENU 129
// The toolbar's picture is a bitmap with the toolbar's own number, so 159 is taken for bitmaps
// too. Its greyed form has a separate number, IDB_WORDTOOLBAR_DISABLED.
#define IDR_WORDTOOLBAR 159
#define IDD_TREEBAR 103
// The same number as the string IDS_AVERAGE and the reason why no other bitmap may be 133.
#define IDB_TREEIMAGES 133
#define IDC_MEASUREMENT_TREE 1002

// Commands of the menus, toolbars and accelerators
#define ID_CANCEL_EDIT 32768
// The program's own commands start at 32768 (0x8000), below the framework's at 0xE000. A command
// arrives as a 16-bit number, so the ids have to stay unique over menus, toolbars and accelerators
// together.
#define ID_VIEW_EXPLORER_BAR 32771
#define ID_TOOLS_KELPORT 32772
#define ID_TOOLS_KELCHECK 32775
#define ID_EDIT_DELETE_MEASUREMENT 32776
#define ID_EXTRAS_SHIFTED_REF_CURVE 32781
#define ID_EXTRAS_TENTH_DB_ACCURACY 32782
#define ID_EXTRAS_CORRECTIONS_SETUP 32783
#define ID_EXTRAS_OPTIONS 32784
#define ID_EXTRAS_BGN_CORRECTION 32785
#define ID_FILE_IMPORT 32786
#define ID_EDIT_ADD_MEASUREMENT 32787
#define ID_VIEW_PROPERTIES 32789
#define ID_VIEW_CORRECTION_COLUMN 32792
#define ID_VIEW_AVERAGES_COLUMN 32793
#define ID_VIEW_STATUS_COLUMN 32794
#define ID_EDIT_INCLUDE_MEASUREMENT 32795
#define ID_EDIT_EXCLUDE_MEASUREMENT 32796
#define ID_FILE_CLOSE_WORKSPACE 32801
#define ID_FILE_EXPORT 32809
#define ID_VIEW_OPEN 32814
#define ID_EDIT_RENAME 32815
#define ID_HELP_CONTENTS 32816
#define ID_EXTRAS_SWAP_TABLE 32817
#define ID_FILE_EXPORT_ALL_WORKBOOK 32818
#define ID_EXTRAS_FTM_CORRECTION 32819
#define ID_FILE_READ_KEL620 32820
#define ID_FILE_EXPORT_ALL 32822
#define ID_FILE_MULTIPLE_PRINT 32823
#define ID_WINDOW_CLOSE_ALL 32824
#define ID_PROJECT_SET_ACTIVE 32826
// The six commands that open a data view are not consecutive: 32828, then 32837 and on in steps of
// 4 to 32853. The way from a view to its command therefore needs a table or a switch instead of an
// addition.
#define ID_VIEW_OPEN_SOURCE_ROOM 32828
#define ID_VIEW_OPEN_RECEIVING_ROOM 32837
#define ID_VIEW_OPEN_BACKGROUND_NOISE 32841
#define ID_VIEW_OPEN_REVERBERATION 32845
#define ID_VIEW_OPEN_TEST_REPORT 32849
#define ID_VIEW_OPEN_RESULT_TABLE 32853
// The highest command number of this group. The toolkit's shortcut bar uses 33014 to 33020, so
// there is room between the two for new commands.
#define ID_EXTRAS_ZEZUR_CORRECTION 32857

// Texts of the tree
#define IDS_TREE_MULTIPLOT 134
#define IDS_TREE_MEASUREMENT_DATA 142
#define IDS_TREE_SETTINGS 143
// Also the heading of the result chart's legend for several sets, where the painter adds ", dB". A
// new wording for the tree changes the chart as well, and a unit put into this text would show
// twice.
#define IDS_TREE_RESULTS 144
#define IDS_TREE_TEST_REPORT 145
#define IDS_TREE_RESULT_TABLE 146
#define IDS_TREE_RESULT_CHART 147
#define IDS_TREE_SOURCE_ROOM 151
#define IDS_TREE_RECEIVING_ROOM 152
#define IDS_TREE_BACKGROUND_NOISE 153
#define IDS_TREE_REVERBERATION 154
#define IDS_TREE_REF_REVERBERATION 155
#define IDS_TREE_PROJECT 156
#define IDS_TREE_BGN_CORRECTION_TABLE 214
#define IDS_TREE_TEST_FACILITY 366
#define IDS_TREE_FTM_CORRECTION_TABLE 367
// In the pairs from here to 482 the text "with" has the lower number and "without" follows it. The
// four texts from 528 turn this round: the two "without" come first and the two "with" after them.
#define IDS_TREE_R_WITH 475
#define IDS_TREE_R_WITHOUT 476
#define IDS_TREE_REFERENCE_FLOOR_WITH 481
#define IDS_TREE_REFERENCE_FLOOR_WITHOUT 482
#define IDS_TREE_LHD_WITHOUT 528
#define IDS_TREE_LBD_WITHOUT 529
#define IDS_TREE_LHR_WITH 530
#define IDS_TREE_LBR_WITH 531
#define IDS_TREE_INTENSITY 533
#define IDS_TREE_SOUND_PRESSURE 545
#define IDS_TREE_RESIDUAL_INTENSITY 546
#define IDS_TREE_CORNER 583
// The first number above the catalogue's range of 9000 to 9299, and the only tree text among the
// high numbers.
#define IDS_TREE_MY_WORKSPACE 9300

// ---- end of the main frame, tree bar and project windows ----

// ---- Application shell: start-up, settings, workspace (app/) ----
#define IDS_OLE_INIT_FAILED 100
// The same number as IDR_PROJECTMENU, so both names reach the same menu. A resource changed or
// removed under one name is changed or removed under the other.
#define IDR_VESTOLARTYPE 129
#define IDS_COMPANY_LABEL 170
#define IDS_BGN_TOO_HIGH 215
// The workspace messages are spread over 9600, 9601 and the numbers from 9670 to 9699. Their order
// in this list is not that of the numbers.
#define IDS_WORKSPACE_NOT_SAVED 9600
#define IDS_WORKSPACE_SAVE_UNFINISHED 9601
#define IDS_REPLACE_WORKSPACE_FILE 9670
#define IDS_DAMAGED_PROJECT_FILE 9671
#define IDS_DAMAGED_WORKSPACE_FILE 9672
#define IDS_WORKSPACE_CHANGED_ON_DISK 9690
#define IDS_WORKSPACE_FILES_NOT_HELD 9691
#define IDS_JOURNAL_LINES_PASSED_OVER 9692
#define IDS_NEWER_VERSION_FILE 9693
#define IDS_PROJECT_FILE_MISSING 9694
#define IDS_WORKSPACE_FOLDER_MISSING 9695
#define IDS_WORKSPACE_CHANGED_IN_BOTH 9696
#define IDS_WORKSPACE_BEING_SAVED 9697
#define IDS_JOURNAL_UNUSABLE 9698
#define IDS_WORKSPACE_PATH_TOO_LONG 9699
// With the numbers from here to 9688 and those from 9690 on, the run up to 9699 is full except for
// 9689. The grid control's texts begin at 9700.
#define IDS_PROJECT_LISTED_TWICE 9680
#define IDS_REPLACE_WORKSPACE_FILE_AGAIN 9681
#define IDS_REPLACE_REMOVES 9682
#define IDS_WORKSPACE_DELETED_THERE 9683
#define IDS_WORKSPACE_DELETED_THERE_CHANGED_HERE 9684
#define IDS_WORKSPACE_DELETED_HERE_SAVED_THERE 9685
#define IDS_REPLACE_WORKSPACE_FILE_MADE_SINCE 9686
#define IDS_WORKSPACE_FILE_UNREAD 9687
#define IDS_WORKSPACE_ANOTHER_SAVED_OVER 9688
// Numbered in the middle of the import messages, between 9676 and 9678.
#define IDS_PASTED_TEXT_NOT_READABLE 9677
// ---- end of the application shell ----

// Dialogs and data exchange (window layer)
#define AFX_IDP_PARSE_UINT 61719

// --- Toolkit stand-ins (toolkit/) --------------------------------------------
// Commands of a sizable bar's context menu; their strings are the items' texts.
#define ID_TKSB_ALLOW_DOCKING 26431
// These three are command ids and string ids at once, so the menu can load an item's text with the
// number it then sends. They lie below 32768 with the toolkit's strings; the item's counterpart
// for a bar that may not dock is the string 26430.
#define ID_TKSB_HIDE 26432
#define ID_TKSB_FLOAT_AS_MDI 26433
// The text of "Dock window" in a dockable MDI child's menus.
#define IDS_TK_DOCK_WINDOW 26965

// ---- New-project dialog (newproject/) ----
#define IDD_FILE_NEW                             104
// Shares 151 with the string IDS_TREE_SOURCE_ROOM, as dialog 152 shares its number with
// IDS_TREE_RECEIVING_ROOM. The types differ, so neither hides the other.
#define IDD_BASIC_ELEMENT                        151
#define IDC_METHOD_TREE                          101
#define IDC_ADD_TO_PROJECTS                      1000
#define IDC_METHOD_COMBO                         1004
// Four choices in a row, 1115 to 1118, with the box around them at 1119. A call that takes a first
// and a last id would work on 1115 to 1118 only while they stay consecutive.
#define IDC_HEAVYWEIGHT_WALL                     1115
#define IDC_HEAVYWEIGHT_FLOOR                    1116
#define IDC_LIGHTWEIGHT_WALL                     1117
#define IDC_DIRECT                               1118
#define IDC_BASIC_ELEMENT_GROUP                  1119

// ---- Measurement tree: tree commands (app/) ----
#define IDS_CONFIRM_MEASUREMENT_DELETE_CAPTION 161
#define IDS_CONFIRM_MEASUREMENT_DELETE 162
#define IDS_CONFIRM_PROJECT_DELETE_CAPTION 194
#define IDS_CONFIRM_PROJECT_DELETE 195
// The tree's context menu
#define IDR_TREE_CONTEXT_MENU 187
// ---- end of the measurement tree ----

// ---- Measurement tree: assignment dialogs and reverberation import page (app/) ----
#define IDD_REVCALC_PAGE 112
#define IDD_MEAS_ASSIGN 113
#define IDD_MEAS_ASSIGN_CORNER 152
#define IDC_REVERB_SECONDARY 1011
#define IDC_REVERB_PRIMARY 1012
#define IDC_REVERB_AUTO 1013
// Dialog 113: the radio buttons of channel 1 and channel 2, row by row
#define IDC_CHN1_SOURCE_ROOM 1014
// Both channels list the same six rows, so the button of channel 2 is 6 above that of channel 1:
// reverberation is 1017 and 1023. Channel 1 ends at 1019 and channel 2 starts at 1020, so a row
// added to one has to move the other.
#define IDC_CHN1_RECEIVING_ROOM 1015
#define IDC_CHN1_BACKGROUND_NOISE 1016
#define IDC_CHN1_REVERBERATION 1017
#define IDC_CHN1_REF_REVERBERATION 1018
#define IDC_CHN1_NONE 1019
#define IDC_CHN2_SOURCE_ROOM 1020
#define IDC_CHN2_RECEIVING_ROOM 1021
#define IDC_CHN2_BACKGROUND_NOISE 1022
#define IDC_CHN2_REVERBERATION 1023
#define IDC_CHN2_REF_REVERBERATION 1024
#define IDC_CHN2_NONE 1025
// The row labels and the file name of both assignment dialogs
#define IDC_LABEL_SOURCE_ROOM 1066
// The three corner labels are not in line with the room labels: the file name at 1071 stands
// between them. The corner label of a row is 6 above its room label, as 1072 is to 1066.
#define IDC_LABEL_RECEIVING_ROOM 1067
#define IDC_LABEL_BACKGROUND_NOISE 1068
#define IDC_LABEL_REVERBERATION 1069
#define IDC_LABEL_REF_REVERBERATION 1070
#define IDC_ASSIGN_FILE 1071
#define IDC_LABEL_SOURCE_CORNER 1072
#define IDC_LABEL_RECEIVING_CORNER 1073
#define IDC_LABEL_BACKGROUND_CORNER 1074
// Dialog 152: the radio buttons of channel 1 and channel 2, row by row
#define IDC_CORNER_CHN1_SOURCE_ROOM 1120
// Nine rows for each channel, with channel 2 here 10 above channel 1 and not 6 as in dialog 113:
// reverberation is 1123 and 1133. The number 1129 between the two runs is not used.
#define IDC_CORNER_CHN1_RECEIVING_ROOM 1121
#define IDC_CORNER_CHN1_BACKGROUND_NOISE 1122
#define IDC_CORNER_CHN1_REVERBERATION 1123
#define IDC_CORNER_CHN1_SOURCE_CORNER 1124
#define IDC_CORNER_CHN1_RECEIVING_CORNER 1125
#define IDC_CORNER_CHN1_BACKGROUND_CORNER 1126
#define IDC_CORNER_CHN1_REVERBERATION_CORNER 1127
#define IDC_CORNER_CHN1_NONE 1128
#define IDC_CORNER_CHN2_SOURCE_ROOM 1130
#define IDC_CORNER_CHN2_RECEIVING_ROOM 1131
#define IDC_CORNER_CHN2_BACKGROUND_NOISE 1132
#define IDC_CORNER_CHN2_REVERBERATION 1133
#define IDC_CORNER_CHN2_SOURCE_CORNER 1134
#define IDC_CORNER_CHN2_RECEIVING_CORNER 1135
#define IDC_CORNER_CHN2_BACKGROUND_CORNER 1136
#define IDC_CORNER_CHN2_REVERBERATION_CORNER 1137
#define IDC_CORNER_CHN2_NONE 1138
// ---- end of the assignment dialogs and reverberation import page ----
// ---- Measurement tree: drag inside the tree (app/) ----
// Cursors: the item under the cursor takes the drop, or it does not.
#define IDC_TREE_DROP                            117
// Cursors have a number space of their own beside dialogs and strings. The prefix IDC_ is also
// that of the controls, so the name alone does not tell which of the two an id is.
#define IDC_TREE_NO_DROP                         118
// ---- end of the drag inside the tree ----
// ---- Grid control (grid/) ----
// The find dialog's answer when nothing matches: text and caption.
#define IDS_GRID_ITEM_NOT_FOUND                  9700
#define IDS_GRID_NOT_FOUND_CAPTION               9701
// ---- end of the grid control ----
// ---- Charts and graph cells (reports/) ----
#define IDS_FREQUENCY                            179
// The second entry of the standard chart's legend. 187 is also the menu IDR_TREE_CONTEXT_MENU, a
// resource of another type.
#define IDS_GRAPH_FREQUENCY_RANGE                187
// The chart painter picks one of eight texts by three flags: impact, ÖNORM and shifted curve. An
// ÖNORM impact project with the shifted curve gets 235, the same project without the shift 233.
// The numbers are in three separate runs, so the choice goes through a table of names; a further
// standard would need four more texts and another row there.
#define IDS_GRAPH_REFERENCE_717_1                188
#define IDS_GRAPH_REFERENCE_717_2                189
#define IDS_GRAPH_SHIFTED_717_1                  212
#define IDS_GRAPH_SHIFTED_717_2                  213
#define IDS_GRAPH_OEN_REFERENCE_717_1            232
#define IDS_GRAPH_OEN_REFERENCE_717_2            233
#define IDS_GRAPH_OEN_SHIFTED_717_1              234
#define IDS_GRAPH_OEN_SHIFTED_717_2              235
#define IDS_GRAPH_RATING_RANGE                   416
#define IDS_GRAPH_ISO_717_2                      417
// The ASTM chart takes this text for an airborne project and the next one for any other.
#define IDS_GRAPH_ASTM_REFERENCE                 433
#define IDS_GRAPH_ASTM_IIC                       434
// The value-axis title of the result table's chart. The painter writes ", dB" after it as a
// separate piece, so the text has to come without a unit.
#define IDS_GRAPH_LEVEL                          469
#define IDS_WMF_ALDUS_FORMAT                     26967
#define IDS_WMF_WINDOWS_3X                       26968
// ---- end of the charts and graph cells ----

// ---- Measurement tables (tables/) ----
#define IDR_MEAS_TABLE_CONTEXT_MENU 190
// Shares its group with the table's legends, but the number follows the two questions about
// deleting a measurement at 161 and 162.
#define IDS_DELETE_SELECTED_MEASUREMENTS 163
#define IDS_TABLE_CORRECTION 242
#define IDS_LEGEND 243
#define IDS_LEGEND_L_AVG 244
#define IDS_LEGEND_SD 245
#define IDS_LEGEND_N 246
#define IDS_LEGEND_L 247
#define IDS_LEGEND_CORR 248
#define IDS_LEGEND_S 250
#define IDS_LEGEND_STATUS_CHARS 251
#define IDS_LEGEND_T 252
#define IDS_LEGEND_T_AVG 253
#define IDS_LEGEND_SUM_A 260
#define IDS_TABLE_BARE_FLOOR 411
#define IDS_TABLE_AREA_SM 548
#define IDS_LEGEND_R_AVG 639
#define IDS_LEGEND_R 640
#define IDS_LEGEND_STATUS_CHARS_LAB 641
#define IDS_LEGEND_POSITIONS 657
#define IDS_LEGEND_POSITIONS_IGNORED 658
// ---- end of the measurement tables ----

// ---- Table clipboard and corrections (tables/) ----
#define IDS_DATA_TYPE_CONFLICT 268
#define IDS_LOCKED_CELLS 271
#define IDS_IDENTICAL_MEASUREMENTS 272
#define IDS_OCTAVE_BANDS_NOT_PROCESSED 273
#define IDD_CORRECTIONS 109
#define IDD_INIT_CORRECTION 110
// 1005 is also IDC_MULTIPLOT_CURVES. The two controls are in different dialogs, and an id is
// looked up only among the children of one window.
#define IDC_CORRECTIONS_GRID 1005
#define IDC_CORRECTIONS_COPY 1006
#define IDC_CORRECTIONS_PRINT 1007
#define IDC_INIT_CORRECTION_VALUE 1008
#define IDS_CORRECTIONS_TITLE 150
#define IDS_CORRECTION_CHANNELS 255
#define IDS_CORRECTION_NO_CHANNEL 266
#define IDS_BGN_CORRECTION_REMARK 216
#define IDS_LEGEND_LB 256
#define IDS_LEGEND_L2SB 257
#define IDS_LEGEND_L2 258
#define IDS_LEGEND_BGN 259
#define IDS_LEGEND_D 359
#define IDS_LEGEND_LHW 360
#define IDS_LEGEND_LE 361
#define IDS_MINIMUM_VALUES 396
#define IDS_LEGEND_R_S 397
#define IDS_LEGEND_R_APPARENT_S 398
#define IDS_LEGEND_R_APPARENT_T 399
#define IDS_LEGEND_DNE 400
#define IDS_LEGEND_DNE_M 401
#define IDS_LEGEND_DNE_DIFF 402
#define IDS_LEGEND_DNE_F 403
#define IDS_FLANKING_CORRECTION_REMARK 404
#define IDS_LEGEND_L2_AIRBORNE 421
#define IDS_LEGEND_L2K 422
// The background-noise legends continue here from 256 to 259. The next legend, at 359, is exactly
// 100 higher, which is easily misread as the same run.
#define IDS_LEGEND_LEK 423
#define IDS_LEGEND_L_IMPACT 424
#define IDS_LEGEND_CORR_AIRBORNE 425
#define IDS_AIRBORNE_CORR_DIN 497
#define IDS_LEGEND_R_CORRECTED 506
#define IDS_LEGEND_R_M 507
#define IDS_LEGEND_R_F 508
#define IDS_LEGEND_LD_SPK 616
#define IDS_LEGEND_LS_TM 617
#define IDS_LEGEND_LR_TM 618
#define IDS_LEGEND_LR_SPK 619
#define IDS_LEGEND_LRK_SPK 620
#define IDS_LEGEND_LRK_TM 621
#define IDS_LEGEND_DIFF_2014 622
#define IDS_AIRBORNE_CORR_ISO 660
#define IDS_LEGEND_LTS 694
#define IDS_LEGEND_LI 695
#define IDS_LEGEND_LIK 696
// ---- end of the table clipboard and corrections ----
// ---- Tree copy, paste and commands (import/, app/TreeDlg) ----
#define IDS_IMPORT_FILTER 196
#define IDS_IMPORT_TITLE 219
#define IDS_MULTIPLOT_TABLE_FULL 347
#define IDS_IMPORT_TOO_MANY_FILES 9800
// ---- end of the tree copy, paste and commands ----
// ---- Options, About, help and automation (app/) ----
#define IDD_EXPORT_OPTION 106
#define IDD_FREQ_RANGE_PAGE 111
#define IDD_LOOK_OPTION 115
#define IDD_POPUP_WINDOW 116
#define IDD_REPORT_OPTION 148
#define IDS_OPTIONS 254
// The option pages' controls are numbered through from 9840 to 9855, whichever page they are on.
// Because of that a control could move to another page without a clash.
#define IDC_LOWER_FREQ 9840
#define IDC_UPPER_FREQ 9841
#define IDC_TEMPLATE_DIR 9842
#define IDC_BROWSE_TEMPLATE_DIR 9843
#define IDC_LAUNCH_APPLICATION 9844
#define IDC_EXPORT_EXCEL 9845
#define IDC_EXPORT_WORD 9846
#define IDC_SKIN_CLASSIC 9847
#define IDC_SKIN_OFFICE_XP 9848
#define IDC_SKIN_OFFICE_2003 9849
#define IDC_POPUP_NO_CHANGE 9850
#define IDC_POPUP_TEST_REPORT 9851
#define IDC_POPUP_RESULT_TABLE 9852
#define IDC_EXTENDED_REPORT 9853
#define IDC_BGN_TOO_HIGH_TEXT 9854
#define IDC_SHOW_REPORT_BGN_INDEX 9855
#define IDD_ABOUTBOX 100
#define IDD_VERSION_DETAILS 107
#define IDS_CONTACT_WEB_PAGE 294
#define IDS_CONTACT_MAIL 296
// From 1048 to 1052 the About controls have the same numbers as the checks of the multiple-print
// dialog: 1050 is this dialog's mail contact and there the reference reverberation. A handler
// written for one dialog must not be reused for the other.
#define IDC_CONTACT_WEB_PAGE 1039
#define IDC_VERSION_DETAILS 1048
#define IDC_ABOUT_VERSION 1049
#define IDC_CONTACT_MAIL 1050
#define IDC_ABOUT_COPYRIGHT 1051
#define IDC_VERSION_DETAILS_TEXT 1052
// A string that takes the number after the last option control, so 9856 is used up for strings
// while 9840 to 9855 are not.
#define IDS_HELP_FILE_MISSING 9856
// ---- end of the options, About, help and automation ----
// ---- Framework docking (platform/afx/win) ----
// The dock bar inside a floating bar's frame.
#define AFX_IDW_DOCKBAR_FLOAT 59423
// ---- end of framework docking ----
// ---- Result tables (results/) ----
#define IDR_RESULT_CONTEXT_MENU 189
#define IDS_RESULT_AREA_S 176
#define IDS_RESULT_SOURCE_VOLUME 177
#define IDS_RESULT_RECEIVING_VOLUME 178
#define IDS_RESULT_HZ 180
#define IDS_RESULT_DB 181
#define IDS_RESULT_RATING_717_1 182
#define IDS_RESULT_RATING_717_2 183
#define IDS_RESULT_EVALUATION_FIELD 185
#define IDS_RESULT_RATING_OEN_717_1 230
#define IDS_RESULT_RATING_OEN_717_2 231
#define IDS_RESULT_DEVIATION 261
#define IDS_RESULT_DEVIATION_SUM 262
#define IDS_RESULT_MAX_DEVIATION 263
#define IDS_RESULT_AT 264
// The report's usage row adds " V:" for an impact project and " V/S:" for others, so the text
// itself has to end without a colon.
#define IDS_RESULT_USAGE_VALUE 343
#define IDS_RESULT_AIRBORNE_CORRECTION_TABLE 356
#define IDS_RESULT_AIR_HUMIDITY 393
#define IDS_RESULT_EVALUATION_LAB 394
#define IDS_RESULT_RECEIVING_TEMPERATURE 435
#define IDS_RESULT_ASTC 437
#define IDS_RESULT_AIIC 438
#define IDS_RESULT_LEVEL_OVERVIEW 466
// This text and the next are the note under the usage value of a volume-limited project. The row
// picks the impact one, 468, when the project is an impact measurement and this one otherwise.
#define IDS_RESULT_VOLUME_LIMITED_AIRBORNE 467
#define IDS_RESULT_VOLUME_LIMITED_IMPACT 468
#define IDS_RESULT_AREA_SM 547
#define IDS_RESULT_AREA_SB2 549
#define IDS_RESULT_KC 551
#define IDS_RESULT_STC 560
#define IDS_RESULT_IIC 566
#define IDS_RESULT_NISR 570
#define IDS_RESULT_NNIC 574
#define IDS_RESULT_NIC 578
#define IDS_RESULT_COMMON_PARTITION 659
#define IDS_RESULT_ANGLE 679
// A second humidity and temperature text beside 393 and 435, so a change of wording has to be made
// in both places if the pages are to agree.
#define IDS_RESULT_RELATIVE_HUMIDITY 281
#define IDS_RESULT_TEMPERATURE 282
#define IDS_RESULT_SURFACE_AREA 283
#define IDS_RESULT_REVERBERATION_ROOM_VOLUME 284
#define IDS_RESULT_ALPHA_W_RATING 285
#define IDS_RESULT_EMPTY_ROOM 446
#define IDS_RESULT_ROOM_WITH_OBJECT 447
#define IDS_RESULT_BAROMETRIC_PRESSURE 470
// ---- end of the result tables ----
// ---- Laboratory result page (results/ResultLabTabGrid) ----
#define IDS_RESULT_TEST_OPENING 391
#define IDS_RESULT_MASS_PER_AREA 392
#define IDS_RESULT_CURING_TIME 395
#define IDS_RESULT_BACKGROUND_NOISE 405
#define IDS_RESULT_FLANKING_TRANSMISSION 406
#define IDS_RESULT_TOO_HIGH 407
#define IDS_RESULT_EVALUATION_ARTIFICIAL_SOURCE 413
#define IDS_RESULT_WEIGHTED_IMPACT_LEVEL 415
#define IDS_RESULT_REFERENCE_FLOOR_TYPE 484
// ---- end of the laboratory result page ----
// ---- Test reports (reports/) ----
#define IDS_REPORT_DATE_LABEL 172
#define IDS_REPORT_SIGNATURE_LABEL 173
#define IDS_REPORT_CLIENT_LABEL 174
#define IDS_REPORT_TEST_DATE_LABEL 175
// ---- end of the test reports ----
// ---- Sibling programs and the embedded document (app/) ----
// The container's in-place resources of the document templates
#define IDR_CNTR_INPLACE 6
#define IDR_ACTIVEDOCSERVER 158
#define IDP_FAILED_TO_CREATE 102
#define IDS_KELSCOPE_CREATE_FAILED 10150
#define IDS_KELPORT_CREATE_FAILED 10151
// ---- end of the sibling programs and the embedded document ----
// ---- Serial instrument link (instrument/) ----
#define IDD_RIRO_READ 144
#define IDD_RIRO_WRITE 145
#define IDD_RIRO_START 146
#define IDC_RIRO_READ_COM 1076
#define IDC_RIRO_TITLE 1077
#define IDC_RIRO_AVERAGED 1078
#define IDC_RIRO_LAST 1079
#define IDC_RIRO_TITLE2 1080
// The same number as IDC_RIRO_TITLE2 just above. The two names can therefore only serve different
// dialogs of this group: in one window a lookup would find the first of two such controls.
#define IDC_RIRO_AIRBORNE 1080
#define IDC_RIRO_IMPACT 1081
#define IDC_RIRO_REVERB 1082
#define IDC_RIRO_AIR_MLS 1083
#define IDC_RIRO_IMPACT_CH1 1084
#define IDC_RIRO_IMPACT_CH2 1085
#define IDC_RIRO_REVERB_MLS 1086
#define IDC_RIRO_REVERB_CH1 1087
#define IDC_RIRO_REVERB_CH2 1088
#define IDC_RIRO_REVERB_HELP 1089
#define IDC_RIRO_WRITE_COM 1090
#define IDC_RIRO_AIR_HELP 1091
#define IDC_RIRO_IMPACT_HELP 1092
// The value fields and their spin buttons are in different orders, so no fixed offset leads from
// one to the other. The first airborne range goes from 1093 to 1103, the impact range from 1095 to
// 1108 and the airborne averages from 1099 to 1101. Pair them by name.
#define IDC_RIRO_AIR_FS1 1093
#define IDC_RIRO_AIR_FS2 1094
#define IDC_RIRO_IMPACT_FS 1095
#define IDC_RIRO_REVERB_AVRG 1096
#define IDC_RIRO_REVERB_NOISE 1097
#define IDC_RIRO_REVERB_FS 1098
#define IDC_RIRO_AIR_AVRG 1099
#define IDC_RIRO_AIR_NOISE 1100
#define IDC_RIRO_SPIN_AIR_AVRG 1101
#define IDC_RIRO_SPIN_AIR_NOISE 1102
#define IDC_RIRO_SPIN_AIR_FS1 1103
#define IDC_RIRO_SPIN_AIR_FS2 1104
#define IDC_RIRO_SPIN_REVERB_AVRG 1105
#define IDC_RIRO_SPIN_REVERB_NOISE 1106
#define IDC_RIRO_SPIN_REVERB_FS 1107
#define IDC_RIRO_SPIN_IMPACT_FS 1108
#define IDC_RIRO_PROGRESS 1109
#define IDC_RIRO_COMMAND 1110
#define IDC_RIRO_COMMAND_LABEL 1111
#define IDC_RIRO_TIME 1112
// The texts of the instrument link form one run from 10100 to 10123. The page set-up controls
// begin at 10300, and the two sibling-program messages at 10150 lie between.
#define IDS_RIRO_PORT_RETRY_READ 10100
#define IDS_RIRO_STATUS_RUNNING 10101
#define IDS_RIRO_STATUS_PAUSE 10102
#define IDS_RIRO_STATUS_WAITING 10103
#define IDS_RIRO_READ_NOT_CONNECTED 10104
#define IDS_RIRO_REGISTER_IS_EMPTY 10105
#define IDS_RIRO_REGISTER_EMPTY_LEQ 10106
#define IDS_RIRO_REGISTER_EMPTY_T20 10107
#define IDS_RIRO_OVERLOAD 10108
#define IDS_RIRO_NOT_STANDBY 10109
#define IDS_RIRO_PORT_RETRY_START 10110
#define IDS_RIRO_START_NOT_CONNECTED 10111
#define IDS_RIRO_SENSITIVITY 10112
#define IDS_RIRO_RANGE_ERROR 10113
#define IDS_RIRO_FULLSCALE_RANGE 10114
#define IDS_RIRO_AVERAGES_RANGE 10115
#define IDS_RIRO_NOISE_DISTANCE_RANGE 10116
#define IDS_RIRO_NO_ANSWER 10117
#define IDS_RIRO_SHORT_BANDS 10118
#define IDS_RIRO_NO_CHANNEL 10119
#define IDS_RIRO_COMMAND_NOT_SENT 10120
#define IDS_RIRO_BAD_BAND_RANGE 10121
#define IDS_RIRO_BAD_BAND_VALUE 10122
#define IDS_RIRO_START_NO_ANSWER 10123
// ---- end of the serial instrument link ----
// ---- Excel export (export/, app/) ----
#define IDS_EXPORT_EXCEL_FILTER 157
#define IDS_EXPORT_RESULTS_TITLE 236
// The export's older texts are scattered below 700 among those of other groups. The ones from
// 10000 to 10007 are together, with room after them up to 10099.
#define IDS_EXPORT_TEMPLATE_NOT_FOUND 278
#define IDS_EXPORT_BROWSE_TEMPLATE 279
#define IDS_EXPORT_NOT_SAVED 280
#define IDS_EXPORT_WORD_FILTER 414
#define IDS_EXPORT_FILE_EXISTS 452
#define IDS_EXPORT_REPLACE_ALL 453
#define IDS_EXPORT_AIRBORNE_DIN_ACTIVE 697
#define IDS_EXPORT_LEGACY_WORKBOOK 10000
#define IDS_EXPORT_DAMAGED_WORKBOOK 10001
#define IDS_EXPORT_ALL_TO_SHEETS_DONE 10002
#define IDS_EXPORT_DATA_WORKBOOK_MISSING 10003
#define IDS_EXPORT_REPORT_GENERATOR_MISSING 10004
#define IDS_EXPORT_REPORT_GENERATOR_FAILED 10005
#define IDS_EXPORT_GENERATE_REPORT_FAILED 10006
#define IDS_EXPORT_PATH_TOO_LONG 10007
// ---- end of the Excel export ----
// ---- Reverberation report page (reports/) ----
#define IDS_REPORT_NOISE_TYPE 351
#define IDS_REPORT_ROOM_IDENTIFICATION 352
#define IDS_REPORT_ROOM_REMARKS 353
#define IDS_REPORT_DIN52216_TITLE 348
#define IDS_REPORT_ISO3382_TITLE 357
#define IDS_REPORT_ISO3382_SINGLE_FIGURE 363
// ---- end of the reverberation report page ----
// ---- Extended, SIA 181 and laboratory report pages (reports/) ----
// IDS_REPORT_NOISE_TYPE (351) is the reverberation page's.
#define IDS_REPORT_MANUFACTURER 386
#define IDS_REPORT_MOUNTED_BY 387
#define IDS_REPORT_SPECIMEN_DESCRIPTION 388
#define IDS_REPORT_PRODUCT_ID 389
#define IDS_REPORT_TEST_ROOM_ID 390
#define IDS_REPORT_CONDITION 454
#define IDS_REPORT_TYPE 455
#define IDS_REPORT_LOCATION 456
#define IDS_REPORT_RECEIVING_FILTER 457
#define IDS_REPORT_OCTAVE 483
// ---- end of the extended, SIA 181 and laboratory report pages ----
// ---- Multiplot ----
#define IDR_MULTIPLOT_TABLE_CONTEXT_MENU 191
// ---- end of the multiplot ----
// ---- framework, docking layer (platform/afx/) ----
#define IDS_AFX_RESOURCE_EXCEPTION 10400
#define IDS_AFX_NOT_SUPPORTED_EXCEPTION 10401
// ---- end of the framework's docking layer ----
// ---- Printing (app/, reports/, results/, tables/) ----
#define IDD_PAGE_SETUP 114
#define IDD_MULTIPLE_PRINT 147
// The checks are consecutive from 1040 to 1052, in the order of the printed parts. A loop over
// them has to keep that order and stop at 1052, since 1057 already belongs to the multiplot
// set-up.
#define IDC_PRINT_TEST_REPORT 1040
#define IDC_PRINT_RESULT_TABLE 1041
#define IDC_PRINT_BGN_CORRECTION 1042
#define IDC_PRINT_FTM_CORRECTION 1043
#define IDC_PRINT_SOURCE_ROOM 1044
#define IDC_PRINT_RECEIVING_ROOM 1045
#define IDC_PRINT_SOURCE_ROOM_AIRBORNE 1046
#define IDC_PRINT_RECEIVING_ROOM_AIRBORNE 1047
#define IDC_PRINT_BACKGROUND_NOISE 1048
#define IDC_PRINT_REVERBERATION 1049
#define IDC_PRINT_REF_REVERBERATION 1050
#define IDC_PRINT_TEST_FACILITY 1051
#define IDC_PRINT_MULTIPLOT 1052
// Header and footer have three parts each, left, center and right, so a footer part is 3 above the
// header part of the same side: right is 10302 and 10305.
#define IDC_PAGE_SETUP_HEADER_LEFT 10300
#define IDC_PAGE_SETUP_HEADER_CENTER 10301
#define IDC_PAGE_SETUP_HEADER_RIGHT 10302
#define IDC_PAGE_SETUP_FOOTER_LEFT 10303
#define IDC_PAGE_SETUP_FOOTER_CENTER 10304
#define IDC_PAGE_SETUP_FOOTER_RIGHT 10305
#define IDC_PAGE_SETUP_TOP 10306
#define IDC_PAGE_SETUP_LEFT 10307
// A spin button is 2 above its field: top is 10306 with 10308, left is 10307 with 10309.
#define IDC_PAGE_SETUP_TOP_SPIN 10308
#define IDC_PAGE_SETUP_LEFT_SPIN 10309
#define IDC_PAGE_SETUP_PRINT_LEGEND 10310
#define IDS_PRINT_NO_PRINTER 10320
// ---- end of the printing ----
// ---- Multiplot set-up (multiplot/) ----
#define IDD_MULTIPLOT_SETUP 120
#define IDB_LINE_SOLID_1 121
#define IDB_LINE_DASH 122
#define IDB_LINE_DOT 123
#define IDB_LINE_DASH_DOT 124
#define IDB_LINE_DASH_DOT_DOT 125
// The solid lines are not numbered in one run: 121 for the first, 126 and 127 for the next two,
// then 129 and 130. 128 is passed over because the main toolbar's bitmap has the number of
// IDR_MAINFRAME. A thickness therefore has to be turned into its picture by a list.
#define IDB_LINE_SOLID_2 126
#define IDB_LINE_SOLID_3 127
#define IDB_LINE_SOLID_4 129
#define IDB_LINE_SOLID_5 130
#define IDB_LINE_BLANK 138
#define IDS_MULTIPLOT_LINE_STYLE 344
#define IDS_MULTIPLOT_LINE_COLOR 345
#define IDS_MULTIPLOT_LINE_TITLE 346
// 4 lies among the numbers Windows gives its standard buttons, where it is IDRETRY, so this dialog
// can have no Retry button beside Apply.
#define IDC_MULTIPLOT_APPLY 4
#define IDC_MULTIPLOT_CURVES 1005
#define IDC_MULTIPLOT_AXIS_TITLE 1012
#define IDC_MULTIPLOT_LEVEL 1057
#define IDC_MULTIPLOT_REVERBERATION 1058
#define IDC_MULTIPLOT_ABSORPTION 1059
#define IDC_MULTIPLOT_AUTOSCALE 1060
#define IDC_MULTIPLOT_MAX 1061
#define IDC_MULTIPLOT_RANGE 1062
#define IDC_MULTIPLOT_GRAPH_TITLE 1063
#define IDC_MULTIPLOT_THICKNESS 1064
#define IDC_MULTIPLOT_PATTERN 1065
// ---- end of the multiplot set-up ----
// ---- framework, help mode (platform/afx/) ----
#define AFX_IDS_HELPMODEMESSAGE 57346
// The number after ID_HELP. In the framework this command is the fallback for a help request that
// has no topic of its own.
#define ID_DEFAULT_HELP 57671
// ---- end of the framework's help mode ----
// ---- toolkit, link statics (toolkit/skins/) ----
#define IDS_TK_LINK_ACTION_NONE 26623
// The actions run from 26623 to 26628, followed by the failure texts.
#define IDS_TK_LINK_ACTION_USER 26624
#define IDS_TK_LINK_ACTION_OPEN 26625
#define IDS_TK_LINK_ACTION_PRINT 26626
#define IDS_TK_LINK_ACTION_EXPLORE 26627
#define IDS_TK_LINK_ACTION_MAIL 26628
#define IDS_TK_LINK_ACTION_FAILED 26629
#define IDS_TK_LINK_UNKNOWN_ACTION 26630
// From here the names follow the rising order of ShellExecute's error values, 0, 2, 3, 5, 8, 11
// and 26 to 32, but the ids have no gaps. A value cannot simply be added to a base: 11 belongs to
// 26636 and 26 already to 26637. Only from 26 on is the distance constant.
#define IDS_TK_LINK_OUT_OF_MEMORY 26631
#define IDS_TK_LINK_FILE_NOT_FOUND 26632
#define IDS_TK_LINK_PATH_NOT_FOUND 26633
#define IDS_TK_LINK_ACCESS_DENIED 26634
#define IDS_TK_LINK_NOT_ENOUGH_MEMORY 26635
#define IDS_TK_LINK_BAD_FORMAT 26636
#define IDS_TK_LINK_SHARING_VIOLATION 26637
#define IDS_TK_LINK_ASSOCIATION_INCOMPLETE 26638
#define IDS_TK_LINK_DDE_TIMEOUT 26639
#define IDS_TK_LINK_DDE_FAILED 26640
#define IDS_TK_LINK_DDE_BUSY 26641
#define IDS_TK_LINK_NO_ASSOCIATION 26642
#define IDS_TK_LINK_DLL_NOT_FOUND 26643
#define IDS_TK_LINK_UNKNOWN_ERROR 26644
// Apart from the texts above by more than a thousand, and with the prefix that this file uses for
// both controls and cursors.
#define IDC_TK_LINK_CURSOR 28020
// ---- end of the toolkit's link statics ----
// ---- toolkit, sizable dock bars and their drag (toolkit/frames/) ----
#define IDS_TK_PREVENT_DOCKING 26430
// ---- end of the toolkit's sizable dock bars ----
// ---- toolkit, cool toolbar (toolkit/frames/) ----
#define IDS_TK_TB_DELETE 26585
// The toolbar and the menus have separate strings for the same customizing items, here 26585 to
// 26590 and for the menus 26531 to 26535. A new wording has to be entered in both.
#define IDS_TK_TB_BUTTON_APPEARANCE 26586
#define IDS_TK_TB_IMAGE_ONLY 26587
#define IDS_TK_TB_IMAGE_AND_TEXT 26588
#define IDS_TK_TB_SEPARATOR_BEFORE 26589
#define IDS_TK_TB_SEPARATOR_AFTER 26590
// ---- end of the toolkit's cool toolbar ----
// ---- toolkit, bitmap menus (toolkit/frames/) ----
#define IDS_TK_MENU_DELETE 26531
#define IDS_TK_MENU_APPEARANCE 26532
#define IDS_TK_MENU_RECENTLY_USED 26533
#define IDS_TK_MENU_SEPARATOR_BEFORE 26534
#define IDS_TK_MENU_SEPARATOR_AFTER 26535
// ---- end of the toolkit's bitmap menus ----
// ---- toolkit, menu bar (toolkit/frames/) ----
#define IDS_TK_MENUBAR_CAPTION 26966
// A window id in the framework's range for control bars, directly after AFX_IDW_DIALOGBAR (59397).
#define AFX_IDW_MENUBAR 59398
// ---- end of the toolkit's menu bar ----
// ---- toolkit, shortcut bar (toolkit/extras/) ----
#define IDS_TK_SHB_LARGE_ICONS 26840
#define IDS_TK_SHB_SMALL_ICONS 26841
#define IDS_TK_SHB_ADD_GROUP 26842
#define IDS_TK_SHB_REMOVE_GROUP 26843
#define IDS_TK_SHB_RENAME_GROUP 26844
#define IDS_TK_SHB_REMOVE_ITEM 26845
#define IDS_TK_SHB_RENAME_ITEM 26846
// Unlike the sizable bars, the shortcut bar keeps the text and the command of an item apart. The
// command is 6174 above the string in all seven items: 26844 becomes 33018 for renaming a group. A
// new item needs a number in both runs.
#define ID_TK_SHB_LARGE_ICONS 33014
#define ID_TK_SHB_SMALL_ICONS 33015
#define ID_TK_SHB_ADD_GROUP 33016
#define ID_TK_SHB_REMOVE_GROUP 33017
#define ID_TK_SHB_RENAME_GROUP 33018
#define ID_TK_SHB_REMOVE_ITEM 33019
#define ID_TK_SHB_RENAME_ITEM 33020
// ---- end of the toolkit's shortcut bar ----
// ---- toolkit, masked edit (toolkit/extras/) ----
#define IDS_TK_MASK_NOTHING_BEFORE 26980
// The messages about a faulty mask run without a gap from 26980 to 26996, with the unknown error
// last. A new message goes after it, or the later ones have to be renumbered.
#define IDS_TK_MASK_UNEXPECTED_SPECIAL 26981
#define IDS_TK_MASK_SEQUENCE_NOT_ALLOWED 26982
#define IDS_TK_MASK_NOTHING_AFTER 26983
#define IDS_TK_MASK_END_REACHED 26984
#define IDS_TK_MASK_ONLY_DIGIT 26985
#define IDS_TK_MASK_ASCII_END 26986
#define IDS_TK_MASK_NO_ASCII_VALUE 26987
#define IDS_TK_MASK_INVALID_ASCII 26988
#define IDS_TK_MASK_NO_ASCII_SLASH 26989
#define IDS_TK_MASK_NO_COUNT 26990
#define IDS_TK_MASK_TOO_MANY_COMMAS 26991
#define IDS_TK_MASK_NO_CLOSING 26992
#define IDS_TK_MASK_UNEXPECTED_END 26993
#define IDS_TK_MASK_COUNTS_ORDER 26994
#define IDS_TK_MASK_NO_BACK_REFERENCE 26995
#define IDS_TK_MASK_UNKNOWN_ERROR 26996
// ---- end of the toolkit's masked edit ----
// ---- texts of the code's pages, tables and message boxes (DisplayStrings.rc) ----
#define IDS_RESULT_TEXT_NOT_FOUND 27200
#define IDS_RESULT_ELEMENT_HEAVY 27201
#define IDS_RESULT_ELEMENT_LIGHT 27202
#define IDS_RESULT_ELEMENT_DIRECT 27203
#define IDS_RESULT_UNIT_NUMBER 27204
#define IDS_REPORT_TIME_IN_SECONDS 27205
#define IDS_REPORT_METAFILE_FILTER 27206
// The table texts start at 27216 after a gap: 27207 to 27215 are not used here, nor are 27230 and
// 27231 further down.
#define IDS_TABLE_LEVEL_AVERAGE 27216
#define IDS_TABLE_REDUCTION_AVERAGE 27217
#define IDS_TABLE_TIME_AVERAGE 27218
#define IDS_TABLE_STANDARD_DEVIATION 27219
#define IDS_TABLE_SUM_A 27220
#define IDS_TABLE_INIT_BUTTON 27221
#define IDS_TABLE_LOWER_FREQ_ERROR 27222
#define IDS_TABLE_UPPER_FREQ_ERROR 27223
#define IDS_TABLE_PASTED_NUMBER_UNCLEAR 27224
// Four texts for a refused entry: the message and three names for the place where it happened, a
// band field, a labeled field or simply this field.
#define IDS_EDIT_TEXT_REFUSED 27225
#define IDS_EDIT_BAND_FIELD 27226
#define IDS_EDIT_LABELED_FIELD 27227
#define IDS_EDIT_THIS_FIELD 27228
#define IDS_PAGE_PASTE_REFUSED 27229
#define IDS_APP_PROGRAM_VERSION 27232
#define IDS_APP_VERSION_INFORMATION 27233
#define IDS_APP_CHART_CREATE_FAILED 27234
#define IDS_APP_COM_ERROR 27235
#define IDS_APP_DISPATCH_ERROR 27236
#define IDS_APP_UNKNOWN_ERROR 27237
#define IDS_NEWPROJECT_ADVANCED 27238
#define IDS_APP_MODULE_NOT_PRESENT 27239
// ---- end of the code's display texts ----
// ---- toolbar pictures: the greyed forms of the two toolbars' bitmaps ----
#define IDB_TOOLBAR_DISABLED 164
// The greyed picture has to hold the same buttons in the same order as the bitmap of
// IDR_WORDTOOLBAR, since a toolbar finds an image by its index in both lists.
#define IDB_WORDTOOLBAR_DISABLED 165
// ---- end of the toolbar pictures ----
// ---- framework, common dialogs loaded at first use, their answers (platform/afx/win) ----
#define AFX_IDP_COMMON_DIALOGS_MISSING 61720
// Numbered on from the data exchange messages, whose last, AFX_IDP_PARSE_UINT, is 61719. With the
// waiting message at 61723, the run from 61712 to 61723 leaves only 61718 unnamed.
#define AFX_IDP_OLE_DIALOGS_MISSING 61721
#define AFX_IDP_FILE_PATH_TOO_LONG 61722
// ---- end of the framework's common dialogs ----
// ---- framework, the line that says a message waits for the user (platform/afx/win) ----
#define AFX_IDS_MESSAGE_WAITING 61723
// ---- end of the framework's waiting message ----
