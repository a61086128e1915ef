-- The LGV test type and its topics. Counts are filled in from the rows by 90-counts.sql;
-- each topic's mockTestQuestionCount is its share of a 100-question mock test.
INSERT INTO testTypes (id, alias, name, questionCount, moduleCount, topicCount, mockTestQuestionCount,
                       mockTestCorrectQuestionsToPassCount, mockTestDurationSeconds, hasCaseStudies)
VALUES (22, 'LORRY', 'LGV', 0, 0, 0, 100, 85, 6900, 1);

INSERT INTO topics (id, testTypeId, name, covers, iconFilename, mockTestQuestionCount, mockTestCorrectQuestionCount) VALUES
 (1, 22, 'Vehicle weights and dimensions', 'Weight limits, axle loads, heights, widths, lengths and bridge limits', 'topic-weights.png', 7, 6),
 (2, 22, 'Drivers'' hours and rest periods', 'Driving limits, breaks, daily and weekly rest, tachographs and records', 'topic-hours.png', 8, 7),
 (3, 22, 'Braking systems', 'Air brakes, endurance brakes, ABS, skids and stopping distances', 'topic-brakes.png', 7, 6),
 (4, 22, 'The driver', 'Fitness to drive, alcohol, drugs, fatigue, attitude and concentration', 'topic-driver.png', 7, 6),
 (5, 22, 'Carrying loads', 'Securing loads, weight distribution, dangerous goods and abnormal loads', 'topic-loads.png', 7, 6),
 (6, 22, 'Restricted view', 'Blind spots, mirrors, reversing and turning in a large vehicle', 'topic-view.png', 7, 6),
 (7, 22, 'The road', 'Road surfaces, weather, motorways, tunnels, bridges and road works', 'topic-road.png', 7, 6),
 (8, 22, 'Incidents, accidents and emergencies', 'Breakdowns, first aid, fires, tunnels and dealing with collisions', 'topic-incidents.png', 7, 6),
 (9, 22, 'Vehicle condition', 'Daily walk-round checks, tyres, lights, faults and maintenance', 'topic-condition.png', 7, 6),
 (10, 22, 'Leaving the vehicle', 'Parking, securing the cab, getting out safely and preventing theft', 'topic-leaving.png', 7, 6),
 (11, 22, 'Environmental issues', 'Fuel economy, emissions, noise, spillage and eco-safe driving', 'topic-environment.png', 7, 6),
 (12, 22, 'Other road users', 'Cyclists, motorcyclists, pedestrians, horse riders and vulnerable people', 'topic-others.png', 7, 6),
 (13, 22, 'Road and traffic signs', 'Signs, road markings, signals and lorry restrictions', 'topic-signs.png', 8, 7),
 (14, 22, 'Documents', 'Licences, operator licensing, Driver CPC, insurance and vehicle records', 'topic-documents.png', 7, 6);
